// A live view of the entities that a matcher describes, in creation order.
#pragma once

#include <cstddef>
#include <vector>

#include "ecs/core/ContextCore.h"

namespace glintfall {

/// Walks a context without allocating. Entities may be changed, created and destroyed on the way: each is
/// judged when the walk reaches it, and those created after the start are left out.
class GroupCursor {
public:
    GroupCursor(const ContextCore& context, const ComponentFilter& filter);

    EntityRecord* Current() const { return _current; }
    void Advance();

private:
    void SeekMatch();

    const std::vector<EntityRecord*>* _records;
    ComponentFilter _filter;
    EntityRecord* _current = nullptr;
    std::size_t _position = 0;
    int _currentCreationIndex = 0;
    int _lastCreationIndex = 0;
};

/// Throws the EcsError of a group that was expected to hold one entity at most.
[[noreturn]] void ThrowNotSingle(const ContextCore& context);

template <class Entity>
class Group {
public:
    struct End {};

    struct Iterator {
        GroupCursor cursor;

        Entity operator*() const { return Entity(*cursor.Current()); }
        void operator++() { cursor.Advance(); }
        bool operator==(End) const { return cursor.Current() == nullptr; }
    };

    Group(const ContextCore& context, Matcher<Entity> matcher) : _context(&context), _matcher(matcher) {}

    Iterator begin() const { return {GroupCursor(*_context, _matcher)}; }
    End end() const { return {}; }

    bool IsEmpty() const { return begin() == end(); }

    int Count() const {
        int count = 0;
        for (Iterator each = begin(); each != end(); ++each) {
            ++count;
        }
        return count;
    }

    /// A snapshot.
    std::vector<Entity> GetEntities() const {
        std::vector<Entity> entities;
        for (Entity entity : *this) {
            entities.push_back(entity);
        }
        return entities;
    }

    /// No entity when the group is empty; an error when it holds several.
    Entity GetSingleEntity() const {
        if (Count() > 1) {
            ThrowNotSingle(*_context);
        }
        return IsEmpty() ? Entity() : *begin();
    }

private:
    const ContextCore* _context;
    Matcher<Entity> _matcher;
};

}  // namespace glintfall
