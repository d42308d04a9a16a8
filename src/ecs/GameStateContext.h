// The level-wide state of the running level: limits, counters, the result and the flags that pace a move.
#pragma once

#include <vector>

#include "ecs/BoardTypes.h"
#include "ecs/IntVector2.h"
#include "ecs/MetaTypes.h"
#include "ecs/core/ComponentList.h"

namespace glintfall {

/// The stars, 0 to 3, that the score has earned.
struct BucketsComponent {
    int value;
};

/// Removed again when the player buys more moves or time.
struct LevelResultComponent {
    LevelResult value;
};

/// Destroyers earned by the current move, made at its end.
struct LineDestroyersToBeCreatedComponent {
    int count;
};

struct NeighbourDestroyersToBeCreatedComponent {
    int count;
};

struct MaxMovesComponent {
    static constexpr int Unlimited = -100;

    int value;
};

struct MaxSecondsComponent {
    int value;
};

struct MissionComponent {
    std::vector<MissionItem> items;
};

/// Moves made so far.
struct MovesComponent {
    int value;
};

/// The booster chosen in the bar and not yet used, or None.
struct PressedInGameBooster {
    BoosterType boosterType;
};

/// The cell at which the chosen booster was aimed.
struct PressedInGameBoosterPosition {
    IntVector2 position;
};

struct ScoreComponent {
    int value;
};

/// Seconds played while not paused.
struct SecondsComponent {
    float value;
};

struct TargetScoreComponent {
    int value;
};

/// The refill may bring an item of a kind while that kind's log holds a move earlier than the current one.
struct SpawnLog {
    std::vector<int> moveNumbers;

    void RemoveOldest() {
        if (!moveNumbers.empty()) {
            moveNumbers.erase(moveNumbers.begin());
        }
    }
};

using ButterflyLogComponent = SpawnLog;
using LeafColorLogComponent = SpawnLog;
using LeafLogComponent = SpawnLog;
using PotLogComponent = SpawnLog;
using WaterLogComponent = SpawnLog;

// clang-format off
#define GAME_STATE_COMPONENTS(FLAG, DATA)                                                                    \
    DATA(Unique, Buckets, buckets, BucketsComponent)                                                         \
    DATA(Unique, ButterflyLog, butterflyLog, ButterflyLogComponent)                                          \
    FLAG(Unique, DropSelection)             /* The screen ignores its versus cancel button. */               \
    FLAG(Unique, GameBoardRefill)           /* The board is settling. Its removal ends the move. */          \
    FLAG(Unique, Initialize)                /* The board has been shown and play has begun. */               \
    FLAG(Unique, IntroAnimationCompleted)                                                                    \
    DATA(Unique, LeafColorLog, leafColorLog, LeafColorLogComponent)                                          \
    DATA(Unique, LeafLog, leafLog, LeafLogComponent)                                                         \
    DATA(Unique, LevelResult, levelResult, LevelResultComponent)                                             \
    DATA(Unique, LineDestroyersToBeCreated, lineDestroyersToBeCreated, LineDestroyersToBeCreatedComponent)   \
    DATA(Unique, MaxMoves, maxMoves, MaxMovesComponent)                                                      \
    DATA(Unique, MaxSeconds, maxSeconds, MaxSecondsComponent)                                                \
    DATA(Unique, Mission, mission, MissionComponent)                                                         \
    DATA(Unique, Moves, moves, MovesComponent)                                                               \
    FLAG(Unique, Multiplayer)               /* A versus match, which the limits cannot lose. */              \
    DATA(Unique, NeighbourDestroyersToBeCreated, neighbourDestroyersToBeCreated, NeighbourDestroyersToBeCreatedComponent)\
    FLAG(Unique, OilToBeCreated)            /* Oil spreads at the end of this move. */                       \
    FLAG(Unique, PauseAllowed)              /* Cleared while points fly to the counter. */                   \
    FLAG(Unique, Paused)                                                                                     \
    DATA(Unique, PotLog, potLog, PotLogComponent)                                                            \
    FLAG(Unique, PressedHammerBooster)      /* Aimed and not yet resolved, like its three kin. */            \
    DATA(Unique, PressedInGameBooster, pressedInGameBooster, PressedInGameBooster)                           \
    DATA(Unique, PressedInGameBoosterPosition, pressedInGameBoosterPosition, PressedInGameBoosterPosition)   \
    FLAG(Unique, PressedSharkBooster)                                                                        \
    FLAG(Unique, PressedShuffleBooster)                                                                      \
    FLAG(Unique, PressedSnakeBooster)                                                                        \
    DATA(Unique, Score, score, ScoreComponent)                                                               \
    DATA(Unique, Seconds, seconds, SecondsComponent)                                                         \
    FLAG(Unique, Shuffle)                   /* Drops are recoloured until a chain can be made. */            \
    DATA(Unique, TargetScore, targetScore, TargetScoreComponent)                                             \
    DATA(Unique, WaterLog, waterLog, WaterLogComponent)
// clang-format on

ECS_DEFINE_CONTEXT(GameState, GAME_STATE_COMPONENTS);

class GameStateContext final : public GameStateContextBase {};

}  // namespace glintfall
