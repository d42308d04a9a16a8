// The levels at which the campaign changes: new eras, new boosters and the win streak.
#pragma once

#include <algorithm>
#include <array>

#include "ecs/MetaTypes.h"

namespace glintfall::Milestones {

/// The first level of each era but the first.
inline constexpr std::array EraStarts = {21, 51, 81, 121, 161, 201, 251, 301, 351, 401, 451, 501, 601};

/// From 0.
constexpr int EraOf(int level) {
    return static_cast<int>(std::ranges::upper_bound(EraStarts, level) - EraStarts.begin());
}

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
