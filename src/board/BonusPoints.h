// What the moves or seconds left over after a win are worth.
#pragma once

#include <algorithm>
#include <iterator>

namespace glintfall::BonusPoints {

inline constexpr int PointsPerMove = 1000;

/// Seconds are counted in steps of this many; a smaller rest earns nothing.
inline constexpr int SecondsPerStep = 2;

/// `step` counts from 1.
constexpr int PointsOfSecondsStep(int step) {
    constexpr int Points[] = {150, 150, 150, 280, 0, 320, 320, 0, 380};
    return Points[std::min(step, static_cast<int>(std::size(Points))) - 1];
}

}  // namespace glintfall::BonusPoints
