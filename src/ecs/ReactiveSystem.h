// A system that runs only for the entities whose watched components changed since its last run.
#pragma once

#include <initializer_list>
#include <vector>

#include "ecs/System.h"
#include "ecs/core/Collector.h"

namespace glintfall {

template <class Entity>
class ReactiveSystem : public System {
public:
    /// Changes made while the system runs are gathered for its next run.
    void Execute() final {
        if (_collector.CollectedEntities().empty()) {
            return;
        }
        _gathered = _collector.CollectedEntities();
        _collector.Clear();
        std::erase_if(_gathered, [this](Entity entity) { return !Filter(entity); });
        if (!_gathered.empty()) {
            Execute(_gathered);
        }
    }

    void ActivateReactiveSystems() final { _collector.Activate(); }
    void DeactivateReactiveSystems() final { _collector.Deactivate(); }
    void ClearReactiveSystems() final { _collector.Clear(); }

protected:
    /// `ReactiveSystem(contexts.game, {GameMatcher::Selected.AddedOrRemoved()})`
    ReactiveSystem(Context<Entity>& context, std::initializer_list<Trigger<Entity>> triggers)
        : _collector(context, triggers) {}

    /// Asked when the system runs, so the entity may have changed again or be gone.
    virtual bool Filter(Entity /*entity*/) { return true; }
    /// Never called with an empty list.
    virtual void Execute(const std::vector<Entity>& entities) = 0;

private:
    Collector<Entity> _collector;
    std::vector<Entity> _gathered;
};

}  // namespace glintfall
