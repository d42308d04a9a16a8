/*
 * Gives a new player the state of someone who has played for a while. AdvanceProfile sets levels,
 * chests and purse in turn, then the number of launches and the versus games. Most values are
 * drawn from short lists in which a repeated entry is a likelier one. The steps share one
 * generator, so their order is part of what a seed stands for.
 */
#include "monkey/Profiles.h"

#include "monkey/Odds.h"
#include "player/Player.h"

namespace glintfall {
namespace {

void AdvanceLevels(Player& player, Random& random) {
    constexpr int LastLevel = 320;
    constexpr int EventfulLevels[] = {5, 6, 7, 9, 10, 13, 17, 19, 20, 40, 50, 51, 52, 60, 80, 280, 320, 321};
    constexpr int MostBuckets = 3;
    constexpr int PointsPerBucket = 5000;

    // Half the profiles start at a listed level, the others anywhere from 2 up to LastLevel. The
    // list also holds 321, one past LastLevel.
    const int currentLevel = OneIn(random, 2) ? random.Pick(EventfulLevels) : random.Range(2, LastLevel + 1);
    std::vector<LevelData> records;
    // Records cover the levels before the current one: a current level of 5 gives records for 1 to
    // 4. Points follow from the buckets, so 2 buckets make 10000.
    for (int level = 1; level < currentLevel; ++level) {
        const int buckets = random.Range(1, MostBuckets + 1);
        records.push_back(
            {.maxPoints = buckets * PointsPerBucket, .buckets = buckets, .level = level, .attempt = 1});
    }
    player.ReplaceLevelDatas(std::move(records));
    player.SetCurrentLevel(currentLevel);
    player.GetGlobals().SetLevelsWonInRow(random.Range(0, MostBuckets + 1));
}

void FillChests(Player& player, Random& random) {
    // The last entry is the number of buckets that a whole chest takes.
    constexpr int Buckets[] = {0, 18, 19, BucketsChestController::BucketsPerChest};
    constexpr int LevelChestReadyOneIn = 4;

    player.GetBucketsChestController().addBuckets(random.Pick(Buckets));
    player.GetLevelChestController().setNextLevelChest();
    if (OneIn(random, LevelChestReadyOneIn)) {
        player.GetLevelChestController().activateChest();
    }
}

void FillPurse(Player& player, Random& random) {
    constexpr int Coins[] = {0, 69, 70, 200, 1300, 5000, 20000};
    constexpr int Stocks[] = {0, 1, 1, 5, 30};
    constexpr int Lives[] = {0, 1, 3, 5, 5};

    player.SetCoins(random.Pick(Coins));
    for (const BoosterType type :
         {BoosterType::Hammer, BoosterType::Shark, BoosterType::Snake, BoosterType::Shuffle}) {
        // Drawn anew for each type, so one booster can be out of stock while another is plentiful.
        player.SetBoosterCount(type, random.Pick(Stocks));
    }
    player.SetBoosterBalloonCount(random.Pick(Stocks));
    player.SetBoosterLineDestroyerCount(random.Pick(Stocks));
    player.SetLives(random.Pick(Lives));
}

}  // namespace

void AdvanceProfile(Player& player, Random& random) {
    constexpr int Launches[] = {1, 3, 4, 30};
    constexpr int VersusGamesToday[] = {0, 2, 3};

    AdvanceLevels(player, random);
    FillChests(player, random);
    FillPurse(player, random);
    player.SetGameLaunchesCount(random.Pick(Launches));
    Globals& globals = player.GetGlobals();
    // Set to the present so that the count below belongs to today.
    globals.SetLastTimePlayMultiplayer(globals.GetClock().Now());
    globals.SetCountMultiplayerGame(random.Pick(VersusGamesToday));
}

}  // namespace glintfall
