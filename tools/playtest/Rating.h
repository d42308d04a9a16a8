// What many runs say about a level, and the limit and star score that they suggest for it.
#pragma once

#include <array>
#include <vector>

#include "playtest/Playtest.h"

namespace glintfall {

/// All 0 for no values.
struct Quartiles {
    int lower = 0;
    int median = 0;
    int upper = 0;

    static Quartiles Of(std::vector<int> values);
};

struct Rating {
    /// The level as it was rated.
    CampaignLevel level;
    int runs = 0;
    int wins = 0;
    /// Runs that ended with NoMoreMoves.
    int deadEnds = 0;
    int givenUp = 0;

    // Of the wins alone. Scores include the bonus count.
    Quartiles moves;
    Quartiles scores;
    std::array<int, 4> winsByBuckets{};

    double PassPercent() const { return 100.0 * wins / runs; }

    /// A run that took longer than the level allows counts as lost.
    static Rating Of(const CampaignLevel& level, const std::vector<BotRun>& runs);

    /// From runs without a limit: the rating that the level would have with the limit that comes closest to
    /// `passPercent`, and with the upper quartile of the winning scores as its `setAllStars`.
    static Rating Tuned(CampaignLevel level, const std::vector<BotRun>& runs, double passPercent);
};

}  // namespace glintfall
