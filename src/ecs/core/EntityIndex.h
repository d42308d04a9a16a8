// Finds the entities whose component has a given value, without a walk through the context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "ecs/core/ContextCore.h"

namespace glintfall {

template <class Entity>
class EntityIndex final : public ComponentIndex {
public:
    using Key = std::uint64_t;
    using KeyOf = Key (*)(const typename Entity::Values&);

    /// Keys below `denseKeys` are found in a table; any other still works, through a map.
    EntityIndex(std::size_t denseKeys, KeyOf keyOf) : _dense(denseKeys), _keyOf(keyOf) {}

    /// In creation order. The list belongs to the index: copy it to change the indexed component in a loop.
    const std::vector<Entity>& GetEntities(Key key) const {
        if (key < _dense.size()) {
            return _dense[key];
        }
        const auto found = _sparse.find(key);
        return found != _sparse.end() ? found->second : _nothing;
    }

    void Insert(EntityRecord& record) override {
        std::vector<Entity>& entities = ListOf(record);
        auto place = entities.end();
        while (place != entities.begin() && place[-1].CreationIndex() > record.creationIndex) {
            --place;
        }
        entities.insert(place, Entity(record));
    }

    void Erase(EntityRecord& record) override { std::erase(ListOf(record), Entity(record)); }

private:
    std::vector<Entity>& ListOf(const EntityRecord& record) {
        const Key key = _keyOf(static_cast<const typename Entity::Values&>(record));
        return key < _dense.size() ? _dense[key] : _sparse[key];
    }

    std::vector<std::vector<Entity>> _dense;
    std::map<Key, std::vector<Entity>> _sparse;
    std::vector<Entity> _nothing;
    KeyOf _keyOf;
};

}  // namespace glintfall
