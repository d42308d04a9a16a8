// What a treasure or a spin gives, and the odds of each.
#pragma once

namespace glintfall {

class Player;
class Random;

enum class TreasureRewardType {
    SnakeBooster,
    SharkBooster,
    HammerBooster,
    ShuffleBooster,
    BalloonBooster,
    LinedestroyerBooster,
    Coins,
};

struct Reward {
    TreasureRewardType type = TreasureRewardType::Coins;
    int amount = 1;

    bool IsCoins() const { return type == TreasureRewardType::Coins; }
    void GrantTo(Player& player) const;
};

/// In both, `picked` counts the treasures opened before: the first holds coins, the others boosters.
Reward DrawChestTreasure(Random& random, int picked, int currentLevel);
Reward DrawChallengeTreasure(Random& random, int picked);

Reward DrawDailyBonus(Random& random, int currentLevel);

}  // namespace glintfall
