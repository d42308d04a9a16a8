// The series of challenges, and the progress of the one that is running.
#pragma once

#include <optional>
#include <vector>

#include "player/records/Record.h"

namespace glintfall {

/// A goal without a value is not part of the challenge. `active`, `collected` and `done` are 1 or 0.
struct ChallengeData {
    std::optional<int> active;
    std::optional<int> collected;
    std::optional<int> destroyRed;
    std::optional<int> destroyYellow;
    std::optional<int> destroyGreen;
    std::optional<int> boosterUsed;
    std::optional<int> done;
    std::optional<int> level;
    /// No goal of its own: the moves that must be left on winning `movesLevel`.
    std::optional<int> moves;
    std::optional<int> movesLevel;
    std::optional<int> vsPlayed;

    GLINTFALL_RECORD(active, collected, destroyRed, destroyYellow, destroyGreen, boosterUsed, done, level,
                     moves, movesLevel, vsPlayed)
    bool operator==(const ChallengeData&) const = default;
};

struct CurrentChallengeData {
    int currentBoosterUsed = 0;
    /// An index into the series.
    int currentChallengeId = 0;
    int currentGreen = 0;
    /// Above 0 once the challenge's `movesLevel` was won with enough moves left.
    int currentMovesLevel = 0;
    int currentPurple = 0;
    int currentRed = 0;
    int currentVsPlayed = 0;
    int currentYellow = 0;

    GLINTFALL_RECORD(currentBoosterUsed, currentChallengeId, currentGreen, currentMovesLevel, currentPurple,
                     currentRed, currentVsPlayed, currentYellow)
    bool operator==(const CurrentChallengeData&) const = default;
};

/// The series that a new profile starts with.
std::vector<ChallengeData> StartChallenges();

}  // namespace glintfall
