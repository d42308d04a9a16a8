/*
 * Walks a context's living records in creation order and stops at those the filter matches. The
 * cursor remembers both a position and the creation index found there, so it can find its place
 * again when the list changes during the walk.
 */
#include "ecs/core/Group.h"

#include <algorithm>

#include "ecs/core/EcsError.h"

namespace glintfall {

GroupCursor::GroupCursor(const ContextCore& context, const ComponentFilter& filter)
    : _records(&context.Records()), _filter(filter) {
    // The questions asked every frame ("is anything moving?") are mostly answered here, without a walk.
    const ComponentFilter wanted{.allOf = filter.allOf, .anyOf = filter.anyOf};
    // The mask in use joins the components of all entities, so it can rule out a required one but
    // says nothing about noneOf: an excluded component on one entity does not exclude the others.
    if (!_records->empty() && wanted.Matches(context.ComponentsInUse())) {
        _lastCreationIndex = _records->back()->creationIndex;
        SeekMatch();
    }
}

void GroupCursor::Advance() {
    const std::vector<EntityRecord*>& records = *_records;
    // With creation indices 1, 3, 5, 8 and the cursor on 5 at position 2, destroying 1 puts 8 at
    // that position. A plain step would skip 8; the search for the first index above 5 finds it.
    if (_position < records.size() && records[_position]->creationIndex == _currentCreationIndex) {
        ++_position;
    } else {
        // Entities were destroyed, and the list has shifted under the cursor.
        const auto next =
            std::ranges::upper_bound(records, _currentCreationIndex, {}, &EntityRecord::creationIndex);
        _position = static_cast<std::size_t>(next - records.begin());
    }
    SeekMatch();
}

void GroupCursor::SeekMatch() {
    for (const std::size_t size = _records->size(); _position < size; ++_position) {
        EntityRecord* record = (*_records)[_position];
        if (record->creationIndex <= _lastCreationIndex && _filter.Matches(record->components)) {
            _current = record;
            _currentCreationIndex = record->creationIndex;
            return;
        }
    }
    _current = nullptr;
}

void ThrowNotSingle(const ContextCore& context) {
    throw EcsError("A group of " + std::string(context.Name()) + " holds more than one entity!",
                   "Ask for a single entity only where there cannot be several.");
}

}  // namespace glintfall
