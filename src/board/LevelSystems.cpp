/*
 * Builds the systems of a level in their running order and resets them between levels. The
 * constructor adds the level parser and the input, then the board, the visuals, the notifications
 * and the game state, with the destroy step at the end. Systems from higher folders are moved out
 * of `slots` at their fixed places, so each slot is used up once. `Close` empties the contexts and
 * leaves the same systems ready for another `Initialize`.
 */
#include "board/LevelSystems.h"

#include "board/systems/AnimationSystems.h"
#include "board/systems/DestroySystem.h"
#include "board/systems/DestroyerSystems.h"
#include "board/systems/GameBoardSystem.h"
#include "board/systems/MissionSystem.h"
#include "board/systems/NotificationSystems.h"
#include "board/systems/OilSystems.h"
#include "board/systems/ParseLevelConfigSystem.h"
#include "board/systems/RainbowStainSystems.h"
#include "board/systems/RefillSystem.h"
#include "board/systems/ResultSystems.h"
#include "board/systems/ScoreSystems.h"
#include "board/systems/ShuffleSystems.h"
#include "board/systems/SpawnSystems.h"
#include "board/systems/TutorialSystems.h"

namespace glintfall {

// The order is part of the rules: a change reaches the systems after its cause in the same frame, and those
// before it in the next.
LevelSystems::LevelSystems(Contexts& contexts, Random& random, const Clock& clock, const Resources& resources,
                           SystemSlots slots)
    : _contexts(contexts) {
    // The parser comes first so that a bad grid file throws before a later system has built
    // anything.
    Add<ParseLevelConfigSystem>(contexts, resources);
    Add(std::move(slots.input));
    AddGameBoardSystems(random, slots);
    AddViewSystems(slots);
    Add<NotificationSystems>(contexts);
    AddGameStateSystems(clock);
    // This stays last, so every other system has had its turn in the frame before it runs.
    Add<DestroySystem>(contexts);
}

// The steps depend on their order. Reactive systems are switched off before the reset, or they
// would collect the changes it makes, and cleared so that nothing gathered in the old level
// reaches the next. They are switched on again last, because the same systems are reused.
void LevelSystems::Close() {
    TearDown();
    DeactivateReactiveSystems();
    ClearReactiveSystems();
    _contexts.Reset();
    ActivateReactiveSystems();
}

void LevelSystems::AddGameBoardSystems(Random& random, SystemSlots& slots) {
    Add<SpawnLogSystem>(_contexts);
    Add<GameBoardSystem>(_contexts, random);
    Add<GameBoardViewSystem>(_contexts, random);
    Add<TutorialSystem>(_contexts);
    Add<CheckIsLineDestroyerToBeCreatedSystem>(_contexts);
    Add<CheckIsOilToBeCreatedSystem>(_contexts);
    Add<CheckIsNeighbourDestroyerToBeCreatedSystem>(_contexts);
    Add<WaterSystem>(_contexts);
    Add<RefillSystem>(_contexts, random);

    // The refill ends the move, and these five follow in the same frame.
    Add<CreateOilSystem>(_contexts, random);
    // Coming after the refill, a scripted content finds the cells already refilled in this frame.
    Add<TutorialResultSystem>(_contexts);
    Add<CreateLineDestroyerSystem>(_contexts, random);
    Add<CreateNeighbourDestroyerSystem>(_contexts, random);
    Add<RainbowStainPositionSystem>(_contexts, random);

    Add<RainbowStainDisplayValueSystem>(_contexts);
    Add<ShuffleSystem>(_contexts, random);
    Add(std::move(slots.connectionView));
    Add<TutorialDisableFieldContent>(_contexts);
    Add<GameBoardAppearSystem>(_contexts, random);
}

void LevelSystems::AddViewSystems(SystemSlots& slots) {
    Add(std::move(slots.boosters));
    Add(std::move(slots.damageEffects));
    Add<AnimateDestroyLineSystem>(_contexts);
    Add<AnimateDropsDestroySystem>(_contexts);
    // The effects and destroy animations above start before this slot removes any visuals, and the
    // position animation below starts after it has placed them.
    Add(std::move(slots.viewLifecycle));
    Add<AnimatePositionSystem>(_contexts);
    Add(std::move(slots.itemViews));
}

// Score and missions come before the win and lose checks, so a goal met in this frame can be
// judged in this frame. ShuffleSystem runs earlier, with the board systems, so a shuffle started
// here reaches it in the next frame.
void LevelSystems::AddGameStateSystems(const Clock& clock) {
    Add<SecondsSystem>(_contexts, clock);
    Add<ScoreSystem>(_contexts);
    Add<BucketsSystem>(_contexts);
    Add<MissionSystem>(_contexts);
    Add<WinLevelSystem>(_contexts);
    Add<LoseLevelSystem>(_contexts);
    Add<EndShuffleSystem>(_contexts);
    Add<StartShuffleSystem>(_contexts);
}

}  // namespace glintfall
