// The part of a context that needs no component types: which entities exist, what they have, who watches.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ecs/core/EntityHandle.h"

namespace glintfall {

/// Hears of entities that enter or leave the set of a trigger. It must not change the context.
class TriggerObserver {
public:
    virtual void OnTriggered(EntityRecord& record) = 0;

protected:
    ~TriggerObserver() = default;
};

/// Files entities under the value of one component.
class ComponentIndex {
public:
    virtual void Insert(EntityRecord& record) = 0;
    virtual void Erase(EntityRecord& record) = 0;

protected:
    ~ComponentIndex() = default;
};

class ContextCore {
public:
    ContextCore(const ContextCore&) = delete;
    ContextCore& operator=(const ContextCore&) = delete;

    std::string_view Name() const { return _name; }
    std::string_view ComponentName(int component) const;

    /// Destroys every entity and numbers the next ones from 0 again.
    void Reset();

    // What follows is for entities, groups and collectors.

    /// The living entities, in creation order.
    const std::vector<EntityRecord*>& Records() const { return _records; }
    /// The components that at least one entity has.
    ComponentMask ComponentsInUse() const { return _componentsInUse; }

    void Observe(const ComponentTrigger& trigger, TriggerObserver& observer);
    void StopObserving(const TriggerObserver& observer);

    /// Announces a component whose value has just been stored, be it new or a replacement.
    void Attach(EntityRecord& record, int component);
    /// To be called while the record still holds the value that is about to be overwritten.
    void BeginReplace(EntityRecord& record, int component);
    void Detach(EntityRecord& record, int component);
    void Destroy(EntityRecord& record);

protected:
    ContextCore(std::string_view name, std::span<const std::string_view> componentNames);
    ~ContextCore() = default;

    EntityRecord& CreateRecord();
    void AddEntityIndex(int component, ComponentIndex& index);

    /// The one entity with a unique component, or null.
    EntityRecord* FindUnique(int component) const {
        return (_componentsInUse & MaskOf(component)) != 0 ? &Unique(component) : nullptr;
    }
    /// Throws unless exactly one entity has the component.
    EntityRecord& Unique(int component) const;
    void RequireNoUnique(int component, std::string_view className, std::string_view accessorName) const;
    void SetUniqueFlag(int component, bool value);

private:
    struct Observation {
        ComponentTrigger trigger;
        TriggerObserver* observer;
    };

    struct ComponentState {
        std::vector<Observation> observations;
        ComponentIndex* index = nullptr;
        int count = 0;
        /// Who got the component last: for a unique component, its holder.
        EntityRecord* lastHolder = nullptr;
    };

    virtual EntityRecord& AllocateRecord() = 0;
    virtual void ClearValues(EntityRecord& record) = 0;

    ComponentState& State(int component) { return _components[static_cast<std::size_t>(component)]; }
    void Forget(EntityRecord& record, int component);
    void Notify(EntityRecord& record, int component, ComponentMask before);

    std::string_view _name;
    std::span<const std::string_view> _componentNames;
    std::array<ComponentState, MaxComponents> _components;
    ComponentMask _componentsInUse = 0;
    std::vector<EntityRecord*> _records;
    std::vector<EntityRecord*> _freeRecords;
    int _nextCreationIndex = 0;
};

}  // namespace glintfall
