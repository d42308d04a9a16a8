/*
 * Draws rewards from tables of bands and hands them to the player. Each draw function rolls a
 * number and lets LookUp turn it into an amount of coins or a kind of booster. The result is a
 * plain Reward, and nothing reaches the player until GrantTo is called on it. Each roll advances
 * the Random that was passed in, so adding, removing or reordering rolls changes what a seeded
 * sequence yields.
 */
#include "popups/rewards/Reward.h"

#include <algorithm>

#include "base/Random.h"
#include "player/Milestones.h"
#include "player/Player.h"

namespace glintfall {
namespace {

using enum TreasureRewardType;

/// A row of a table that is read from the top.
template <class Key, class Value>
struct Band {
    // Exclusive: a key equal to this belongs to the next row.
    Key below;
    Value value;
};

// Returns the first row whose limit lies above the key, so rows have to be in rising order, and
// `beyond` covers everything from the last limit up. With {5, 35}, {20, 30}, {50, 25} and 20
// beyond, a key of 4 gives 35, 5 gives 30 and 50 gives 20.
template <class Key, class Value, size_t Count>
Value LookUp(const Band<Key, Value> (&bands)[Count], Key key, Value beyond) {
    const auto* const band =
        std::ranges::find_if(bands, [key](const auto& each) { return key < each.below; });
    return band == std::end(bands) ? beyond : band->value;
}

int RollPercent(Random& random) {
    return random.Range(0, 100);
}

/// The booster tables lie on a line from 0 to this.
constexpr float FullBoosterRange = 1.66f;

/// Only the boosters that the player has unlocked.
Reward DrawDailyBooster(Random& random, int currentLevel) {
    constexpr TreasureRewardType LevelStartBoosters[] = {LinedestroyerBooster, BalloonBooster};
    // In the order in which they are unlocked.
    constexpr TreasureRewardType InGameBoosters[] = {HammerBooster, SharkBooster, SnakeBooster,
                                                     ShuffleBooster};
    // Checks the lengths only. The order has to be kept by hand, because the count below is used
    // as a position in this list.
    static_assert(std::size(InGameBoosters) == std::size(Milestones::BoosterUnlocks));

    // The comparison is strict: a booster with an afterLevel of 10 counts from level 11 on.
    const auto known = static_cast<int>(std::ranges::count_if(
        Milestones::BoosterUnlocks,
        [currentLevel](const auto& unlock) { return currentLevel > unlock.afterLevel; }));
    if (random.Range(0, 2) == 1 || known == 0) {
        return {random.Pick(LevelStartBoosters)};
    }
    // Picks among the first `known` entries. This relies on the integer Range leaving out its
    // upper bound, since `known` can equal the length of the list.
    return {InGameBoosters[random.Range(0, known)]};
}

}  // namespace

// There is no default case, so a type added to the enumeration grants nothing until it gets a case
// here.
void Reward::GrantTo(Player& player) const {
    switch (type) {
        case SnakeBooster: return player.AddBoosters(BoosterType::Snake, amount);
        case SharkBooster: return player.AddBoosters(BoosterType::Shark, amount);
        case HammerBooster: return player.AddBoosters(BoosterType::Hammer, amount);
        case ShuffleBooster: return player.AddBoosters(BoosterType::Shuffle, amount);
        case BalloonBooster: return player.AddBoosters(LevelStartBoosterType::Balloon, amount);
        case LinedestroyerBooster: return player.AddBoosters(LevelStartBoosterType::LineDestroyer, amount);
        case Coins: return player.AddCoins(amount);
    }
}

Reward DrawChestTreasure(Random& random, int picked, int currentLevel) {
    constexpr Band<int, int> CoinsByPercent[] = {{5, 35}, {20, 30}, {50, 25}};
    constexpr int FewestCoins = 20;
    // The level limits how far into the booster table a draw can reach. Below level 14 it stops at
    // 0.65, which leaves balloon and linedestroyer; 14 to 17 adds the hammer, 18 and 19 the shark,
    // and 20 upwards the snake. These ends have to move together with the limits in Boosters.
    constexpr Band<int, float> RangeByLevel[] = {{14, 0.65f}, {18, 0.98f}, {20, 1.32f}};
    constexpr Band<float, TreasureRewardType> Boosters[] = {{0.33f, BalloonBooster},
                                                            {0.66f, LinedestroyerBooster},
                                                            {0.99f, HammerBooster},
                                                            {1.32f, SharkBooster}};

    if (picked == 0) {
        return {Coins, LookUp(CoinsByPercent, RollPercent(random), FewestCoins)};
    }
    const float range = LookUp(RangeByLevel, currentLevel, FullBoosterRange);
    return {LookUp(Boosters, random.Range(0.f, range), SnakeBooster)};
}

Reward DrawChallengeTreasure(Random& random, int picked) {
    constexpr Band<int, int> CoinsByPercent[] = {{5, 90}, {20, 80}, {50, 70}};
    constexpr int FewestCoins = 50;
    constexpr Band<float, TreasureRewardType> Boosters[] = {{0.33f, SnakeBooster},
                                                            {0.66f, SharkBooster},
                                                            {0.99f, HammerBooster},
                                                            {1.32f, ShuffleBooster},
                                                            {FullBoosterRange, BalloonBooster}};
    constexpr float ChanceOfTwo = 0.4f;

    if (picked == 0) {
        return {Coins, LookUp(CoinsByPercent, RollPercent(random), FewestCoins)};
    }
    const auto type = LookUp(Boosters, random.Range(0.f, FullBoosterRange), LinedestroyerBooster);
    // The kind and the count are separate rolls, so each kind has the same 40 percent chance of
    // coming as a pair.
    return {type, random.Range(0.f, 1.f) < ChanceOfTwo ? 2 : 1};
}

Reward DrawDailyBonus(Random& random, int currentLevel) {
    constexpr int PercentOfCoins = 10;
    constexpr Band<int, int> CoinsByPercent[] = {{5, 50}, {15, 35}, {40, 25}};
    constexpr int FewestCoins = 20;

    if (RollPercent(random) < PercentOfCoins) {
        // A second roll, independent of the one that chose coins. The top amount of 50 therefore
        // comes up in 5 percent of 10 percent, or one spin in 200.
        return {Coins, LookUp(CoinsByPercent, RollPercent(random), FewestCoins)};
    }
    return DrawDailyBooster(random, currentLevel);
}

}  // namespace glintfall
