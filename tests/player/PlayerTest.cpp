/*
 * Checks the rules of the player's profile: coins, boosters, level records, chests and challenges,
 * and how changes to them are stored, pushed to the server and announced. Most setters are tested
 * through three traces: the stored JSON, the list of pushed profiles and the events heard by
 * subscribers. The fixture supplies these with a fresh player for each test, who starts with 200
 * coins. Subscriptions are tied to the scope member and end with it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "player/ChallengeController.h"
#include "player/Player.h"
#include "support/base/LogCapture.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

using testing::ElementsAre;

struct PlayerTest : testing::Test, PlayerFixture {
    // Reads the profile back from the saved text and not from the player's memory, so a change
    // that was never saved does not show.
    UserData Stored() const { return UserInfo::CreateFromJson(globals.UserInfo()).user; }

    Scope scope;
};

TEST_F(PlayerTest, AChangeIsSavedAndPushedOnceAndARepeatIsIgnored) {
    struct Case {
        const char* name;
        void (*change)(Player&);
        bool (*holds)(const UserData&);
        // Changes are pushed once unless a case says otherwise; the current level is saved but not
        // pushed.
        size_t pushCount = 1;
    };
    const Case cases[] = {
        {"level", [](Player& p) { p.SetCurrentLevel(2); },
         [](const UserData& u) { return u.currentLevel == 2; }, 0},
        {"coins", [](Player& p) { p.SetCoins(7); }, [](const UserData& u) { return u.coins == 7; }},
        {"avatar", [](Player& p) { p.SetAvatar(3); }, [](const UserData& u) { return u.avatar == 3; }},
        {"name", [](Player& p) { p.SetName("Ada"); }, [](const UserData& u) { return u.username == "Ada"; }},
        {"hammer", [](Player& p) { p.SetBoosterHammerCount(11); },
         [](const UserData& u) { return u.extraData[0].hammer == 11; }},
        {"shark", [](Player& p) { p.SetBoosterSharkCount(12); },
         [](const UserData& u) { return u.extraData[0].shark == 12; }},
        {"snake", [](Player& p) { p.SetBoosterSnakeCount(13); },
         [](const UserData& u) { return u.extraData[0].snake == 13; }},
        {"shuffle", [](Player& p) { p.SetBoosterShuffleCount(14); },
         [](const UserData& u) { return u.extraData[0].shuffle == 14; }},
        {"line", [](Player& p) { p.SetBoosterLineDestroyerCount(15); },
         [](const UserData& u) { return u.extraData[0].linedestroyer == 15; }},
        {"balloon", [](Player& p) { p.SetBoosterBalloonCount(16); },
         [](const UserData& u) { return u.extraData[0].balloon == 16; }},
        {"ads", [](Player& p) { p.SetAdsDisabled(true); },
         [](const UserData& u) { return u.extraData[0].adsDisabled; }},
        {"versus", [](Player& p) { p.SetUnlimitedMultiplayer(true); },
         [](const UserData& u) { return u.extraData[0].unlimitedMultiplayer; }},
        {"locker", [](Player& p) { p.SetLocker(8, false); },
         [](const UserData& u) { return !u.extraData[0].locker8; }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Earlier cases have pushed already, and their profiles would spoil the count below.
        pushes.profiles.clear();
        each.change(player);
        EXPECT_TRUE(each.holds(Stored()));

        // With the saved text removed, a repeat that saved again would bring the key back. The
        // push count below covers both calls, so it also shows that the repeat pushed nothing.
        store.DeleteKey("userInfo");
        each.change(player);
        EXPECT_FALSE(store.HasKey("userInfo"));
        EXPECT_EQ(pushes.profiles.size(), each.pushCount);
        // This looks at the pushed content, which must already contain the change. For the level
        // case the list is empty and the check passes by itself.
        EXPECT_THAT(pushes.profiles, testing::Each(testing::Truly(each.holds)));
    }
}

TEST_F(PlayerTest, HandlersFindTheChangeSavedAndPushedAndAFailedPushRollsNothingBack) {
    std::vector<std::string> heard;
    player.CoinsChanged.Subscribe(scope, [&](int coins) {
        // The store and the pushes are read inside the handler, which proves the order: by the
        // time the coins are announced, they are saved and pushed.
        heard.push_back(fmt::format("{} stored {} pushes {}", coins, Stored().coins, pushes.profiles.size()));
    });
    player.UpdatePlayerError.Subscribe(scope, [&](const std::string& error) { heard.push_back(error); });
    player.BoostersChanged.Subscribe(scope, [&](BoosterType type, int count) {
        heard.push_back(fmt::format("booster {} {}", type == BoosterType::Snake, count));
    });
    player.LevelStartBoostersChanged.Subscribe(scope, [&](LevelStartBoosterType type, int count) {
        heard.push_back(fmt::format("start {} {}", type == LevelStartBoosterType::Balloon, count));
    });

    player.SetCoins(50);
    // The failure arrives after the change was announced. It is passed on as an error only, and
    // the coins stay at 50.
    pushes.failLatest("offline");
    // Both stocks start at 5, so the events carry 7 and 4. Adding to None is ignored and raises no
    // event.
    player.AddBoosters(BoosterType::Snake, 2);
    player.AddBoosters(LevelStartBoosterType::Balloon, -1);
    player.AddBoosters(BoosterType::None, 1);

    EXPECT_THAT(heard, ElementsAre("50 stored 50 pushes 1", "offline", "booster true 7", "start true 4"));
    EXPECT_EQ(player.Coins(), 50);
}

TEST_F(PlayerTest, CoinsAndStocksNeitherGoNegativeNorOverflow) {
    // A negative amount is ignored and not cut to zero, so the 200 coins remain and a price of 201
    // is refused.
    player.SetCoins(-1);
    EXPECT_FALSE(player.PurchasedGoodsSuccessfully(201));
    EXPECT_EQ(player.Coins(), 200);
    EXPECT_TRUE(player.PurchasedGoodsSuccessfully(200));
    EXPECT_EQ(player.Coins(), 0);

    player.AddCoins(INT_MAX - 1);
    // The sum would pass INT_MAX and is held there. In the same way the hammers stop at the top,
    // and 5 sharks less 6 stop at zero.
    player.AddCoins(600);
    EXPECT_EQ(player.Coins(), INT_MAX);
    player.AddBoosters(BoosterType::Hammer, INT_MAX);
    EXPECT_EQ(player.BoosterHammerCount(), INT_MAX);
    player.AddBoosters(BoosterType::Shark, -6);
    EXPECT_EQ(player.BoosterSharkCount(), 0);
}

TEST_F(PlayerTest, LevelRecordsCountAttemptsAndSumBucketsWithoutPushing) {
    std::vector<int> totals;
    std::vector<int> levels;
    player.BucketsChanged.Subscribe(scope, [&](int total) { totals.push_back(total); });
    player.LevelDataChanged.Subscribe(scope,
                                      [&](const LevelData& record) { levels.push_back(record.level); });

    player.UpdateLevelData(1, 500, 3);
    player.UpdateLevelDataAttempt(2);
    player.UpdateLevelDataAttempt(2);
    player.UpdateLevelData(7, 900, 2);
    // The capture starts only now, so the single error it counts belongs to level 0, which is
    // refused and leaves no record.
    const LogCapture log;
    player.UpdateLevelData(0, 1, 1);

    // The fields are score, buckets, level and attempts. Finishing a level counts as one attempt,
    // and the two bare attempts at level 2 make a record without a score.
    EXPECT_THAT(Stored().levelData,
                ElementsAre(LevelData{500, 3, 1, 1}, LevelData{0, 0, 2, 2}, LevelData{900, 2, 7, 1}));
    // The totals are running sums, 3 and then 3 + 2. Bare attempts announce the level record but
    // no total, as they bring no buckets.
    EXPECT_THAT(totals, ElementsAre(3, 5));
    EXPECT_THAT(levels, ElementsAre(1, 2, 2, 7));
    EXPECT_EQ(log.Errors().size(), 1U);
    EXPECT_TRUE(pushes.profiles.empty());

    player.ReplaceLevelDatas({{.buckets = 1, .level = 1}});
    // Replacing the records as a whole is pushed, unlike the single updates before it, so this is
    // the first profile in the list.
    EXPECT_EQ(pushes.profiles.at(0).extraData[0].buckets, 1);
    EXPECT_FALSE(pushes.failLatest);
}

TEST_F(PlayerTest, AProfileFromTheServerIsSeenAtOnceEvenWithoutChallenges) {
    // The profile is replaced behind the setters' backs, so the getters must read it directly and
    // keep no copies. It carries no challenge data, and the running challenge must still have its
    // goals.
    player.GetUserInfo().user = {.coins = 9, .extraData = {ExtraData{.hasExtraLifes = true}}};
    EXPECT_EQ(player.Coins(), 9);
    EXPECT_EQ(player.MaxLives(), 16);
    EXPECT_EQ(player.RunningChallenge().destroyRed, 120);
}

TEST_F(PlayerTest, TheLevelChestOpensOnceAtEveryTenthLevel) {
    LevelChestController& chest = player.GetLevelChestController();
    player.SetCurrentLevel(9);
    EXPECT_FALSE(chest.isCurrentLevelChestCompleted());
    player.SetCurrentLevel(10);
    // The question changes the state: the first call at level 10 opens the chest and stores it as
    // active, so the second one answers false.
    EXPECT_TRUE(chest.isCurrentLevelChestCompleted());
    EXPECT_FALSE(chest.isCurrentLevelChestCompleted());
    EXPECT_EQ(store.GetInt("LevelChestActive"), 1);
    EXPECT_FALSE(player.GetBucketsChestController().chestIsActive());

    chest.chestCollected();
    // The level is still 10 after collecting, but the next chest is now due at 20, so the same
    // level cannot open it twice.
    EXPECT_FALSE(chest.isCurrentLevelChestCompleted());
    EXPECT_FALSE(chest.chestIsActive());
    EXPECT_EQ(chest.getNexLevelChestNumber(), 20);
}

TEST_F(PlayerTest, TheBucketsChestOpensAtTwentyAndCarriesNothingOver) {
    BucketsChestController& chest = player.GetBucketsChestController();
    EXPECT_FALSE(chest.addBuckets(19));
    EXPECT_TRUE(chest.addBuckets(1));
    // A full chest that waits to be collected takes no more, so the count stays at 20 and these
    // two are lost.
    EXPECT_FALSE(chest.addBuckets(2));
    EXPECT_EQ(store.GetInt("currentBucketsForChest"), 20);
    EXPECT_EQ(store.GetInt("BucketsChestActive"), 1);

    chest.chestCollected();
    EXPECT_FALSE(chest.chestIsActive());
    // A single addition may go past 20. The 3 over are dropped when the chest is collected and do
    // not count towards the next one.
    EXPECT_TRUE(chest.addBuckets(23));
    chest.chestCollected();
    EXPECT_EQ(chest.getCurrentBuckets(), 0);
}

TEST_F(PlayerTest, AChallengeIsDoneWhenEveryGoalIsMetAndThenStaysDone) {
    ChallengeController judge(player);
    std::vector<bool> verdicts;
    judge.IsChallengeCompleted.Subscribe(scope, [&](bool complete) { verdicts.push_back(complete); });

    player.SetCurrentLevel(16);
    // Red is past its goal of 120 and yellow is one short of it. Reaching level 17 meets a third
    // goal, and the 120th yellow below the last.
    player.SetCurrentChallenge({.currentMovesLevel = 1, .currentRed = 130, .currentYellow = 119});
    EXPECT_EQ(judge.GetChallengeProgress(), "2 / 4");
    player.SetCurrentLevel(17);
    EXPECT_EQ(judge.GetChallengeProgress(), "3 / 4");
    judge.CheckForChallengeCompletion();
    player.CurrentChallenge().currentYellow = 120;
    judge.CheckForChallengeCompletion();
    // The count falls back after completion, yet the verdict stays true and the progress stays at
    // 4 / 4.
    player.CurrentChallenge().currentYellow = 0;
    judge.CheckForChallengeCompletion();

    EXPECT_THAT(verdicts, ElementsAre(false, true, true));
    EXPECT_EQ(judge.GetChallengeProgress(), "4 / 4");

    // Setting a challenge with another number drops the completed state, and progress is counted
    // afresh against that challenge's goals.
    player.SetCurrentChallenge({.currentBoosterUsed = 3, .currentChallengeId = 1});
    EXPECT_EQ(judge.GetChallengeProgress(), "1 / 4");
    player.SetCurrentChallenge({.currentChallengeId = 2, .currentGreen = 850, .currentVsPlayed = 3});
    EXPECT_EQ(judge.GetChallengeProgress(), "2 / 4");
}

TEST_F(PlayerTest, TheNextChallengeStartsFromZeroAndTheLastOneStays) {
    // Writing through the reference changes the profile without a push, so the only push counted
    // at the end comes from moving on.
    player.CurrentChallenge() = {.currentChallengeId = 10, .currentPurple = 4, .currentRed = 800};
    player.SetTreasuresCollected(3);
    player.ExecuteNextChallenge();
    // The comparison covers the whole record: apart from its number, nothing of the old challenge
    // may be left.
    EXPECT_EQ(Stored().extraData[0].currentChallenge, CurrentChallengeData{.currentChallengeId = 11});
    EXPECT_EQ(player.TreasuresCollected(), 0);

    player.SetTreasuresCollected(3);
    // Challenge 11 is the last, so moving on changes nothing: the treasures are kept and no second
    // profile is pushed.
    player.ExecuteNextChallenge();
    EXPECT_EQ(player.CurrentChallenge().currentChallengeId, 11);
    EXPECT_EQ(player.TreasuresCollected(), 3);
    EXPECT_EQ(pushes.profiles.size(), 1U);
}

}  // namespace
}  // namespace glintfall
