/*
 * Checks the odds of chest, challenge and daily rewards by drawing many times and comparing the
 * counts with a table of weights. Each test writes down the weights it expects for a level or a
 * draw number, and `ExpectOdds` turns them into shares and allows for chance. Levels are taken at
 * the edges of each range, where a shifted limit would show.
 */
#include <cmath>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Enum.h"
#include "base/Random.h"
#include "popups/rewards/Reward.h"

namespace glintfall {
namespace {

using enum TreasureRewardType;

/// A reward's type and amount, to its weight.
using Odds = std::map<std::pair<TreasureRewardType, int>, double>;

/// Exactly these rewards come, each within four standard deviations of its share of the weights.
void ExpectOdds(const Odds& odds, const std::function<Reward(Random&)>& draw) {
    constexpr int Draws = 100'000;
    // The fixed seed makes the draws repeat exactly, so a passing test does not fail now and then
    // by chance.
    Random random(7);
    Odds counts;
    for (int i = 0; i < Draws; ++i) {
        const Reward reward = draw(random);
        ++counts[{reward.type, reward.amount}];
    }

    // Weights need not add up to 100: four boosters at 33 make 132, and each then has a chance of
    // a quarter.
    double total = 0;
    for (const auto& [reward, weight] : odds) {
        total += weight;
    }
    // Catches a reward that is not in the table. It must come before the loop, where looking up a
    // reward that never came would add it to `counts`.
    EXPECT_EQ(counts.size(), odds.size());
    for (const auto& [reward, weight] : odds) {
        const double chance = weight / total;
        // The spread is that of a binomial count: a chance of 0.05 gives 5000 draws, plus or minus
        // about 276.
        EXPECT_NEAR(counts[reward], Draws * chance, 4 * std::sqrt(Draws * chance * (1 - chance)))
            << reward.second << " " << NameOf(reward.first);
    }
}

TEST(RewardOdds, AChestGivesCoinsFirst) {
    ExpectOdds({{{Coins, 35}, 5}, {{Coins, 30}, 15}, {{Coins, 25}, 30}, {{Coins, 20}, 50}},
               [](Random& random) { return DrawChestTreasure(random, 0, 30); });
}

TEST(RewardOdds, AChestsBoostersWidenWithTheLevelAndNeverIncludeTheShuffle) {
    struct Case {
        std::vector<int> levels;
        std::vector<double> weights;
    };
    // The order in which boosters join: two from the start, the hammer at level 14, the shark at
    // 18 and the snake at 20.
    constexpr TreasureRewardType Order[] = {BalloonBooster, LinedestroyerBooster, HammerBooster, SharkBooster,
                                            SnakeBooster};
    const Case cases[] = {{{1, 13}, {33, 32}},
                          {{14, 17}, {33, 33, 32}},
                          {{18, 19}, {33, 33, 33, 33}},
                          {{20, 300}, {33, 33, 33, 33, 34}}};
    for (const auto& [levels, weights] : cases) {
        Odds odds;
        for (size_t i = 0; i < weights.size(); ++i) {
            odds[{Order[i], 1}] = weights[i];
        }
        for (const int level : levels) {
            SCOPED_TRACE(fmt::format("level {}", level));
            ExpectOdds(odds, [level](Random& random) { return DrawChestTreasure(random, 1, level); });
        }
    }
}

TEST(RewardOdds, AChallengeGivesMoreCoinsAndSometimesTwoBoosters) {
    ExpectOdds({{{Coins, 90}, 5}, {{Coins, 80}, 15}, {{Coins, 70}, 30}, {{Coins, 50}, 50}},
               [](Random& random) { return DrawChallengeTreasure(random, 0); });

    Odds odds;
    for (const auto type : {SnakeBooster, SharkBooster, HammerBooster, ShuffleBooster, BalloonBooster}) {
        const double weight = type == BalloonBooster ? 34 : 33;
        // Six times in ten the booster comes singly, else as a pair, so each type's weight is
        // split between two entries.
        odds[{type, 1}] = 0.6 * weight;
        odds[{type, 2}] = 0.4 * weight;
    }
    ExpectOdds(odds, [](Random& random) { return DrawChallengeTreasure(random, 2); });
}

TEST(RewardOdds, TheDailyBonusIsCoinsOneTimeInTenAndElseABoosterThatThePlayerKnows) {
    // The order in which the player gets to know them, at levels 11, 14, 18 and 20; the table
    // below has the levels on both sides of each step.
    constexpr TreasureRewardType InGame[] = {HammerBooster, SharkBooster, SnakeBooster, ShuffleBooster};
    constexpr std::pair<int, int> KnownByLevel[] = {{10, 0}, {11, 1}, {13, 1}, {14, 2},
                                                    {17, 2}, {18, 3}, {19, 3}, {20, 4}};
    for (const auto& [level, known] : KnownByLevel) {
        // The coin weights add up to 10, which leaves 90 of 100 for boosters.
        Odds odds = {{{Coins, 50}, 0.5}, {{Coins, 35}, 1}, {{Coins, 25}, 2.5}, {{Coins, 20}, 6}};
        // With no booster known yet, these two share the 90. Otherwise they take 22.5 each and the
        // known ones share the other 45, so three known boosters get 15 each.
        odds[{LinedestroyerBooster, 1}] = odds[{BalloonBooster, 1}] = known == 0 ? 45 : 22.5;
        for (int i = 0; i < known; ++i) {
            odds[{InGame[i], 1}] = 45.0 / known;
        }
        SCOPED_TRACE(fmt::format("level {}", level));
        ExpectOdds(odds, [level](Random& random) { return DrawDailyBonus(random, level); });
    }
}

}  // namespace
}  // namespace glintfall
