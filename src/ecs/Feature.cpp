/*
 * Stores the systems and hands each step on to them.
 */
#include "ecs/Feature.h"

namespace glintfall {

void Feature::Add(std::unique_ptr<System> system) {
    if (system) {
        _systems.push_back(std::move(system));
    }
}

void Feature::RunAll(void (System::*step)()) {
    // The call dispatches virtually, so a nested Feature runs its own members here.
    for (const std::unique_ptr<System>& system : _systems) {
        (*system.*step)();
    }
}

}  // namespace glintfall
