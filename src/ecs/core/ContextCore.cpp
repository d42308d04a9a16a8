/*
 * Keeps the books of a context: Attach, Detach and Destroy update an entity's component mask, the
 * count and index of the component, and then tell the observers. The typed layer writes the
 * values, so its calls must be ordered around them: BeginReplace before a value is overwritten,
 * Attach once the new one is stored. Living records stay sorted by creation index; destroyed ones
 * go to a free list and are reused under another generation.
 */
#include "ecs/core/ContextCore.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "ecs/core/EcsError.h"

namespace glintfall {

namespace {

// Clearing the lowest set bit each time visits the components in ascending order: 0b1010 gives 1,
// then 3, and an empty mask gives nothing.
template <class Visit>
void ForEachComponent(ComponentMask mask, Visit visit) {
    for (; mask != 0; mask &= mask - 1) {
        visit(std::countr_zero(mask));
    }
}

}  // namespace

ContextCore::ContextCore(std::string_view name, std::span<const std::string_view> componentNames)
    : _name(name), _componentNames(componentNames) {}

std::string_view ContextCore::ComponentName(int component) const {
    return _componentNames[static_cast<std::size_t>(component)];
}

void ContextCore::Reset() {
    while (!_records.empty()) {
        Destroy(*_records.back());
    }
    _nextCreationIndex = 0;
}

void ContextCore::Observe(const ComponentTrigger& trigger, TriggerObserver& observer) {
    const ComponentFilter& filter = trigger.filter;
    // The observer is filed under each component the filter names, even an excluded one, since
    // gaining or losing it can change the match. A filter that names none is never notified.
    ForEachComponent(filter.allOf | filter.anyOf | filter.noneOf,
                     [&](int component) { State(component).observations.push_back({trigger, &observer}); });
}

void ContextCore::StopObserving(const TriggerObserver& observer) {
    for (ComponentState& state : _components) {
        std::erase_if(state.observations,
                      [&](const Observation& each) { return each.observer == &observer; });
    }
}

void ContextCore::Attach(EntityRecord& record, int component) {
    ComponentState& state = State(component);
    const ComponentMask before = std::exchange(record.components, record.components | MaskOf(component));
    // An unchanged mask means a replacement, which must not be counted again.
    if (before != record.components) {
        ++state.count;
        state.lastHolder = &record;
        _componentsInUse |= MaskOf(component);
    }
    if (state.index != nullptr) {
        state.index->Insert(record);
    }
    Notify(record, component, before);
}

void ContextCore::BeginReplace(EntityRecord& record, int component) {
    ComponentIndex* index = State(component).index;
    if (index != nullptr && (record.components & MaskOf(component)) != 0) {
        index->Erase(record);
    }
}

void ContextCore::Detach(EntityRecord& record, int component) {
    Forget(record, component);
    Notify(record, component, std::exchange(record.components, record.components & ~MaskOf(component)));
}

void ContextCore::Destroy(EntityRecord& record) {
    // All components go at once, so that a dying entity never enters a set on its way out.
    const ComponentMask before = std::exchange(record.components, 0);
    // The values and the generation are still the old ones here. Forget needs the value to find
    // the index entry, and a handle made by an observer must belong to the dying entity, not to
    // the next user of the record.
    ForEachComponent(before, [&](int component) {
        Forget(record, component);
        Notify(record, component, before);
    });
    _records.erase(
        std::ranges::lower_bound(_records, record.creationIndex, {}, &EntityRecord::creationIndex));
    ++record.generation;
    ClearValues(record);
    _freeRecords.push_back(&record);
}

EntityRecord& ContextCore::CreateRecord() {
    if (_freeRecords.empty()) {
        EntityRecord& fresh = AllocateRecord();
        fresh.context = this;
        // With no free record, all allocated ones are alive, so their number is the next unused
        // slot: with three alive, the new one gets 3.
        fresh.slot = static_cast<int>(_records.size());
        _freeRecords.push_back(&fresh);
    }
    EntityRecord& record = *_freeRecords.back();
    _freeRecords.pop_back();
    record.creationIndex = _nextCreationIndex++;
    _records.push_back(&record);
    return record;
}

void ContextCore::AddEntityIndex(int component, ComponentIndex& index) {
    State(component).index = &index;
}

EntityRecord& ContextCore::Unique(int component) const {
    const ComponentState& state = _components[static_cast<std::size_t>(component)];
    if (state.count != 1) {
        throw EcsError(std::string(_name) + " has " + std::to_string(state.count) + " entities with " +
                           std::string(ComponentName(component)) + "!",
                       "Set a unique component through its context, and check for it before reading it.");
    }
    const auto holds = [&](const EntityRecord* record) {
        return (record->components & MaskOf(component)) != 0;
    };
    // The last holder can be out of date. If A and then B get the component and B loses it, the
    // count is 1 but lastHolder is still B, and the search finds A.
    return holds(state.lastHolder) ? *state.lastHolder : **std::ranges::find_if(_records, holds);
}

void ContextCore::RequireNoUnique(int component, std::string_view className,
                                  std::string_view accessorName) const {
    if (FindUnique(component) == nullptr) {
        return;
    }
    const std::string name(ComponentName(component));
    throw EcsError("Could not set " + name + "!\n" + std::string(_name) + " already has an entity with " +
                       std::string(className) + "!",
                   "You should check if the context already has a " + std::string(accessorName) +
                       "Entity before setting it or use context.Replace" + name + "().");
}

void ContextCore::SetUniqueFlag(int component, bool value) {
    EntityRecord* holder = FindUnique(component);
    if (value && holder == nullptr) {
        Attach(CreateRecord(), component);
    } else if (!value && holder != nullptr) {
        Destroy(*holder);
    }
}

// The count falls without a check, so the caller makes sure that the entity has the component. Its
// value must still be stored, or the index would look in the wrong list.
void ContextCore::Forget(EntityRecord& record, int component) {
    ComponentState& state = State(component);
    if (state.index != nullptr) {
        state.index->Erase(record);
    }
    if (--state.count == 0) {
        _componentsInUse &= ~MaskOf(component);
    }
}

void ContextCore::Notify(EntityRecord& record, int component, ComponentMask before) {
    // A replacement leaves the mask unchanged and counts as leaving and entering at once, so it
    // fires both kinds of trigger, with one call for each observation.
    const bool replaced = before == record.components;
    for (const auto& [trigger, observer] : State(component).observations) {
        const bool was = trigger.filter.Matches(before);
        // An entity left without components counts as outside, even where the filter would match
        // an empty mask.
        const bool is = record.components != 0 && trigger.filter.Matches(record.components);
        const bool added = is && (!was || replaced);
        const bool removed = was && (!is || replaced);
        if ((added && trigger.onAdded) || (removed && trigger.onRemoved)) {
            observer->OnTriggered(record);
        }
    }
}

}  // namespace glintfall
