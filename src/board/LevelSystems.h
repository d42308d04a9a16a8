// The systems of a level in their one fixed order. Built once and used for level after level.
#pragma once

#include <memory>

#include "ecs/Contexts.h"
#include "ecs/Feature.h"

namespace glintfall {

class Clock;
class Random;
class Resources;

/// The places in the order that belong to higher folders, first to last. Any may stay empty.
struct SystemSlots {
    /// Chain selection, preview and release. Sets Moves to 0 when it initializes.
    std::unique_ptr<System> input;
    /// The links between the drops of the chain.
    std::unique_ptr<System> connectionView;
    std::unique_ptr<System> boosters;
    /// The effects of a hit, which start before a destroyed item loses its visual.
    std::unique_ptr<System> damageEffects;
    /// Removing, adding, parenting and placing visuals, before any of them starts to move.
    std::unique_ptr<System> viewLifecycle;
    /// What keeps each visual in step with its entity.
    std::unique_ptr<System> itemViews;
};

/// To run a level: set LevelConfig and GameBoardView on the Game context, register the listeners, call
/// Initialize(), then Execute() and Cleanup() once a frame, and Close() at the end.
///
/// Initialize() throws a JsonError, before anything is built, if the level's grid file is missing or bad.
/// A GridConfig that is already on the context is played instead of that file.
class LevelSystems final : public Feature {
public:
    LevelSystems(Contexts& contexts, Random& random, const Clock& clock, const Resources& resources,
                 SystemSlots slots);

    /// Tears the level down and leaves the contexts and the systems as new.
    void Close();

private:
    void AddGameBoardSystems(Random& random, SystemSlots& slots);
    void AddViewSystems(SystemSlots& slots);
    void AddGameStateSystems(const Clock& clock);

    Contexts& _contexts;
};

}  // namespace glintfall
