// The levels at which the campaign changes: new boosters and the win streak. For the eras see Eras.h.
#pragma once

#include "ecs/MetaTypes.h"

namespace glintfall::Milestones {

struct BoosterUnlock {
    BoosterType type;
    /// Winning this level unlocks it.
    int afterLevel;
};

inline constexpr BoosterUnlock BoosterUnlocks[] = {{BoosterType::Hammer, 10},
                                                   {BoosterType::Shark, 13},
                                                   {BoosterType::Snake, 17},
                                                   {BoosterType::Shuffle, 19}};

/// Wins in a row are counted and rewarded once the player's current level is this one.
inline constexpr int FirstStreakLevel = 52;

}  // namespace glintfall::Milestones
