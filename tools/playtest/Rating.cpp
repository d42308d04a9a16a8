/*
 * Turns the runs of a level into win counts and quartiles, and searches for the limit that brings
 * the pass rate closest to a target. Whether a run counts as won is decided here from its moves
 * and the level's limit, not only from the result it ended with. That lets the same unlimited runs
 * be rated again under one limit after another without playing anew.
 */
#include "playtest/Rating.h"

#include <algorithm>
#include <cmath>

#include "board/BonusPoints.h"
#include "board/systems/ScoreSystems.h"
#include "playtest/Bot.h"

namespace glintfall {
namespace {

/// The moves or seconds that the run left over; below 0 if it needed more than the level allows.
float LeftOver(const CampaignLevel& level, const BotRun& run) {
    // With 0 left over, a win without a limit still counts as a win but earns no bonus.
    if (level.config.moves == MaxMovesComponent::Unlimited) {
        return 0;
    }
    // A timed level is charged by the bot's fixed pace, so moves turn into seconds before they are
    // taken from the limit.
    const float perMove = level.IsTimed() ? Bot::SecondsPerMove : 1;
    return static_cast<float>(level.config.moves) - static_cast<float>(run.moves) * perMove;
}

int Bonus(const CampaignLevel& level, float leftOver) {
    if (!level.IsTimed()) {
        return static_cast<int>(leftOver) * BonusPoints::PointsPerMove;
    }
    int bonus = 0;
    // Only whole steps count: 2.9 steps' worth of seconds pays for steps 1 and 2.
    for (int step = 1; static_cast<float>(step) * BonusPoints::SecondsPerStep <= leftOver; ++step) {
        bonus += BonusPoints::PointsOfSecondsStep(step);
    }
    return bonus;
}

// The number of thresholds reached, used as the index into `winsByBuckets`; a score equal to a
// threshold reaches it.
size_t Buckets(const CampaignLevel& level, int score) {
    return std::ranges::count_if(BucketsSystem::Thresholds(level.config.setAllStars),
                                 [score](int threshold) { return score >= threshold; });
}

}  // namespace

Quartiles Quartiles::Of(std::vector<int> values) {
    if (values.empty()) {
        return {};
    }
    std::ranges::sort(values);
    // For 10 sorted values the indexes are 2, 5 and 7. With at most 3 quarters, the index stays
    // below the size.
    const auto at = [&](size_t quarters) { return values[values.size() * quarters / 4]; };
    return {at(1), at(2), at(3)};
}

Rating Rating::Of(const CampaignLevel& level, const std::vector<BotRun>& runs) {
    Rating rating{.level = level, .runs = static_cast<int>(runs.size())};
    std::vector<int> moves;
    std::vector<int> scores;
    for (const BotRun& run : runs) {
        const float leftOver = LeftOver(level, run);
        rating.deadEnds += run.result == LevelResult::NoMoreMoves ? 1 : 0;
        rating.givenUp += run.result == LevelResult::None ? 1 : 0;
        if (run.Won() && leftOver >= 0) {
            ++rating.wins;
            moves.push_back(run.moves);
            scores.push_back(run.score + Bonus(level, leftOver));
            ++rating.winsByBuckets.at(Buckets(level, scores.back()));
        }
    }
    rating.moves = Quartiles::Of(std::move(moves));
    rating.scores = Quartiles::Of(std::move(scores));
    return rating;
}

Rating Rating::Tuned(CampaignLevel level, const std::vector<BotRun>& runs, double passPercent) {
    constexpr int RoundSeconds = 5;
    constexpr int MostSteps = 80;
    const int step = level.IsTimed() ? RoundSeconds : 1;
    // Changes the captured `level`, so its limit is whatever was tried last until `best` is
    // written back after the loop.
    const auto missWith = [&](int limit) {
        level.config.moves = limit;
        return std::abs(Of(level, runs).PassPercent() - passPercent);
    };
    int best = step;
    for (int limit = step; limit <= MostSteps * step; limit += step) {
        // Only a strictly smaller miss replaces `best`, so among equal misses the lowest limit
        // stays.
        best = missWith(limit) < missWith(best) ? limit : best;
    }
    level.config.moves = best;

    constexpr int RoundPoints = 50;
    // The limit has to be settled first, as the bonus in each score depends on it. Rounds to the
    // nearest 50: 1234 becomes 1250.
    level.config.setAllStars = (Of(level, runs).scores.upper + RoundPoints / 2) / RoundPoints * RoundPoints;
    // Rated once more, because the buckets are counted against the new `setAllStars`.
    return Of(level, runs);
}

}  // namespace glintfall
