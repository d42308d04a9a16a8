// Gathers the entities for which a trigger fires, each once, in the order of their first event.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ecs/core/Context.h"

namespace glintfall {

/// Starts active. The context must outlive it.
template <class Entity>
class Collector final : private TriggerObserver {
public:
    Collector(Context<Entity>& context, std::initializer_list<Trigger<Entity>> triggers)
        : _context(context), _triggers(triggers) {
        Activate();
    }
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;
    ~Collector() { _context.StopObserving(*this); }

    void Activate() {
        _context.StopObserving(*this);
        for (const Trigger<Entity>& trigger : _triggers) {
            _context.Observe(trigger, *this);
        }
    }

    void Deactivate() {
        _context.StopObserving(*this);
        Clear();
    }

    /// An entity that was destroyed in the meantime is still listed.
    const std::vector<Entity>& CollectedEntities() const { return _entities; }

    void Clear() {
        _entities.clear();
        ++_round;
    }

private:
    /// When a record was last collected, and as which entity.
    struct Stamp {
        std::uint64_t round = 0;
        std::uint32_t generation = 0;
    };

    void OnTriggered(EntityRecord& record) override {
        const auto slot = static_cast<std::size_t>(record.slot);
        if (slot >= _stamps.size()) {
            _stamps.resize(slot + 1);
        }
        Stamp& stamp = _stamps[slot];
        if (stamp.round != _round || stamp.generation != record.generation) {
            stamp = {_round, record.generation};
            _entities.emplace_back(record);
        }
    }

    Context<Entity>& _context;
    std::vector<Trigger<Entity>> _triggers;
    std::vector<Entity> _entities;
    std::vector<Stamp> _stamps;
    std::uint64_t _round = 1;
};

}  // namespace glintfall
