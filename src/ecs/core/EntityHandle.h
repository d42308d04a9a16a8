// A reference to an entity that stays safe after the entity is gone, for as long as its context exists.
#pragma once

#include <cstdint>

#include "ecs/core/Matcher.h"

namespace glintfall {

class ContextCore;

/// Where an entity lives. Records never move and are reused, each time under a new generation.
struct EntityRecord {
    ComponentMask components = 0;
    std::uint32_t generation = 1;
    int creationIndex = 0;
    ContextCore* context = nullptr;
    int slot = 0;
};

class EntityHandle {
public:
    /// No entity: reads like one that is gone.
    EntityHandle() = default;
    explicit EntityHandle(EntityRecord& record)
        : _record(&record), _generation(record.generation), _creationIndex(record.creationIndex) {}

    /// False once the entity is destroyed; it then has no components and cannot be changed.
    bool IsEnabled() const { return _record != nullptr && _record->generation == _generation; }
    explicit operator bool() const { return IsEnabled(); }

    int CreationIndex() const { return _creationIndex; }
    bool HasComponent(int component) const {
        return IsEnabled() && (_record->components & MaskOf(component)) != 0;
    }

    void Destroy() const;

    friend bool operator==(const EntityHandle&, const EntityHandle&) = default;

protected:
    /// The entity's record; these throw an EcsError when it is gone, lacks the component or has it already.
    EntityRecord& Record() const;
    EntityRecord& RecordWithout(int component) const;
    EntityRecord& RecordWith(int component) const {
        if (!HasComponent(component)) {
            ThrowMissing(component);
        }
        return *_record;
    }

    void SetFlag(int component, bool value) const;

private:
    [[noreturn]] void ThrowMissing(int component) const;

    EntityRecord* _record = nullptr;
    std::uint32_t _generation = 0;
    int _creationIndex = -1;
};

}  // namespace glintfall
