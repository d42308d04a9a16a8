/*
 * Tests the ways a player gets something: chests, the daily bonus wheel, challenges and lockers,
 * and at the end the intro pages. Prizes are drawn from several kinds, so Mark notes the coins and
 * boosters held and the tests check the gain since then. These notes belong to the fixture and
 * outlast Quit, which lets a test prove that an interrupted prize is granted once. Whatever must
 * be stored before the start goes through Prepare.
 */
#include "app/Factories.h"
#include "base/Enum.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Adds up all six kinds, so a gain can be counted without knowing which booster was drawn.
int BoostersOf(const Player& player) {
    return player.BoosterHammerCount() + player.BoosterSharkCount() + player.BoosterSnakeCount() +
           player.BoosterShuffleCount() + player.BoosterBalloonCount() + player.BoosterLineDestroyerCount();
}

// Owner lets the fixture pass itself to Subscribe as the owner of a subscription.
struct Rewards : DriveTest, Owner {
    Rewards() { PrepareLevel(25); }

    /// On the map, with the login over.
    void Start() { Run("tap startButton; until MapScreen; wait 0.3"); }
    /// Gains are counted from here.
    void Mark() {
        _coins = GetPlayer().Coins();
        _boosters = BoostersOf(GetPlayer());
    }
    int CoinsGained() { return GetPlayer().Coins() - _coins; }
    int BoostersGained() { return BoostersOf(GetPlayer()) - _boosters; }
    /// A coins bonus is 20 to 50.
    int BonusesGained() { return BoostersGained() + (CoinsGained() + 49) / 50; }

    Node& Shown(std::string_view name) { return Game().App().navigation.Topmost()->GetNode().Bind(name); }
    Factories& Make() { return Game().Installer().GetFactories(); }

private:
    int _coins = 0;
    int _boosters = 0;
};

// What differs between the two chests; kind also leads to the controller, the node names and the
// count of picks.
struct ChestCase {
    const ChestKind* kind;
    std::string popup;
    std::string pickPopup;
    std::string notReady;
};

struct Chests : Rewards, testing::WithParamInterface<ChestCase> {
    Chests() {
        // GetParam can be used here because the parameter is set before the fixture is built. The
        // chest is thus ready before the game starts.
        Prepare([](Player& player) { GetParam().kind->controller(player).activateChest(); });
    }

    // Both chests name their nodes by the same roles, so one test body serves for both.
    std::string Named(std::string_view role) { return std::string(GetParam().kind->nodePrefix).append(role); }
    void OpenChest() { Run("tap " + Named("Button") + "; until " + GetParam().popup); }
    // Needs a chest that is ready; otherwise solveChallengesButton closes the popup without
    // leading to the treasures.
    void OpenTreasures() {
        OpenChest();
        EXPECT_EQ(TextOf(Named("ButtonText")), Term("open"));
        Run("tap solveChallengesButton; until " + GetParam().pickPopup);
    }
};

TEST_P(Chests, GiveCoinsAndTwoBoostersAndThenStartOver) {
    Start();
    Mark();
    EXPECT_NE(TextOf(Named("Open")), "<none>");
    OpenTreasures();
    EXPECT_EQ(TextOf("message"), "Pick 3 treasures!");

    Run("tap treasureButtons[1]; wait 0.6");
    EXPECT_THAT(CoinsGained(), AnyOf(20, 25, 30, 35));
    EXPECT_EQ(TextOf("description"), fmt::format("{} coins", CoinsGained()));
    EXPECT_THAT(Controls(), Not(Contains("treasureButtons[1]")));

    // Treasure 1 was the first pick, so 0 and 5 use up the other two. The tap on 2 comes too late
    // and must give nothing: two boosters, not three.
    Run("tap treasureButtons[0]; tap treasureButtons[5]; tap treasureButtons[2]; wait 0.6");
    EXPECT_EQ(BoostersGained(), 2);
    EXPECT_EQ(TextOf("message"), Term("choose_treasure_done"));
    EXPECT_THAT(Overflow(), IsEmpty());
    // The count of picks is back at 0 for the next chest.
    EXPECT_EQ((GetPlayer().*GetParam().kind->picked)(), 0);

    Run("tap closeButton; wait 0.3");
    EXPECT_EQ(TextOf(Named("Open")), "<none>");
    OpenChest();
    EXPECT_EQ(TextOf(Named("Info")), GetParam().notReady);
    Run("tap solveChallengesButton");
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_P(Chests, KeepAPickOnceWhenClosedOrQuitBeforeItsLidIsUp) {
    Start();
    Mark();
    OpenTreasures();
    // Closed straight after the pick, before the 0.6 seconds that the other test allows for it,
    // yet the coins must arrive.
    Run("tap treasureButtons[0]; tap closeButton; wait 0.6");
    EXPECT_THAT(CoinsGained(), AnyOf(20, 25, 30, 35));

    // Marked again so that the coins of the first pick do not count below.
    Mark();
    OpenTreasures();
    Run("tap treasureButtons[0]");
    Quit();
    Start();
    // The pick made just before Quit is there after the restart, once. Counted from the same Mark,
    // the third pick brings the boosters to 2 and the coins stay at 0.
    EXPECT_EQ(BoostersGained(), 1);

    OpenTreasures();
    EXPECT_EQ(TextOf("message"), Term("choose_treasure"));
    Run("tap treasureButtons[0]; wait 0.6");
    EXPECT_EQ(BoostersGained(), 2);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_FALSE(GetParam().kind->controller(GetPlayer()).chestIsActive());
}

INSTANTIATE_TEST_SUITE_P(
    , Chests,
    testing::Values(ChestCase{&ChestKind::Level, "LevelChestPopup", "ChallengeRewardLevelsPopup",
                              "Reach level 30 to open this chest."},
                    ChestCase{&ChestKind::Buckets, "BucketsChestPopup", "ChallengeRewardBucketsPopup",
                              "Fill 20 buckets to open this chest."}),
    [](const auto& chest) { return chest.param.popup; });

TEST_F(Rewards, EachGoesToItsOwnStock) {
    using enum TreasureRewardType;
    // Pairs each type with the getter of its stock. Since every type is granted 2, a reward that
    // lands in the wrong stock leaves its own unchanged and fails.
    const std::pair<TreasureRewardType, int (Player::*)() const> stocks[] = {
        {SnakeBooster, &Player::BoosterSnakeCount},
        {SharkBooster, &Player::BoosterSharkCount},
        {HammerBooster, &Player::BoosterHammerCount},
        {ShuffleBooster, &Player::BoosterShuffleCount},
        {BalloonBooster, &Player::BoosterBalloonCount},
        {LinedestroyerBooster, &Player::BoosterLineDestroyerCount},
        {Coins, &Player::Coins}};
    for (const auto& [type, stock] : stocks) {
        const int before = (GetPlayer().*stock)();
        Reward{type, 2}.GrantTo(GetPlayer());
        EXPECT_EQ((GetPlayer().*stock)(), before + 2) << NameOf(type);
    }
}

struct DailyBonus : Rewards {
    void Open() { Run("tap dailyBonusButton; until DailyBonusPopup; wait 0.4"); }
    // To be called before Start; it uses up the free spin, so the popup offers spinAgainButton.
    void CollectedJustNow() {
        Prepare([](Player& player) { player.GetDailyBonusController().SetBonusCollectedTime(); });
    }

    std::string_view PrizeAtThePointer() {
        for (Node& prize : Shown("disc").Children()) {
            // The remainder maps a full turn to 0: 359.5 degrees becomes -0.5 and counts as
            // upright. A prize within 1 degree is the one at the pointer.
            if (std::abs(std::remainder(prize.WorldTransform().rotation, 360.f)) < 1) {
                return static_cast<Image&>(prize).SpriteName();
            }
        }
        // Matches no sprite, so a wheel that stops between two prizes fails the comparison with a
        // readable word.
        return "nothing";
    }
};

TEST_F(DailyBonus, TheFreeSpinStopsOnItsPrizeAndIsGoneForTheDay) {
    Start();
    Mark();
    Open();
    EXPECT_EQ(TextOf("timeToNextBonus"), Term("daily_bonus_ready"));
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "collectButton"));

    Run("tap collectButton; wait 3");
    EXPECT_THAT(Controls(), ElementsAre("closeButton"));
    EXPECT_EQ(PrizeAtThePointer(), static_cast<Image&>(Shown("rewardImage")).SpriteName());
    Run("wait 0.5");
    EXPECT_THAT(TextOf("message"), testing::StartsWith("You won"));
    Run("tap thanksButton; wait 0.7");
    EXPECT_EQ(Overlay(), "");
    EXPECT_EQ(BonusesGained(), 1);

    Open();
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "spinAgainButton"));
    EXPECT_EQ(TextOf("timeToNextBonus"), "Next bonus in 21 h 59 min");
    // An hour away takes the label from 21 h 59 min to 20 h 59 min. The 75600 seconds below are 21
    // more hours, 22 in all, after which the free spin is back.
    Run("away 3600; wait 1.1");
    EXPECT_EQ(TextOf("timeToNextBonus"), "Next bonus in 20 h 59 min");
    Run("away 75600; wait 1.1");
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "collectButton"));
}

TEST_F(DailyBonus, APaidSpinCostsSeventyCoinsOrLeadsToTheShop) {
    CollectedJustNow();
    Start();
    // One coin short of the price: the shop opens, and coming back from it must leave everything
    // as it was.
    GetPlayer().SetCoins(69);
    Open();
    Mark();
    Run("tap spinAgainButton; until CoinsShopPopup 1; tap closeButton; until DailyBonusPopup 1");
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_EQ(BoostersGained(), 0);

    // Marked at 0 coins, before the 70 for the spin are given. The payment thus cancels out and a
    // prize of 20 counts as 20, not as -50.
    GetPlayer().SetCoins(0);
    Mark();
    GetPlayer().SetCoins(70);
    // Moves the clock well past the time stored by CollectedJustNow. Without it the old time could
    // pass the last check, which allows one second of slack.
    Run("away 60");
    const DateTime before = Game().App().clock.Now();
    Run("tap spinAgainButton; tap thanksButton");
    EXPECT_EQ(BonusesGained(), 1);
    EXPECT_GE(Game().App().globals.LastTimeBonusCollected(), before - TimeSpan::FromSeconds(1));
}

struct InterruptedSpin : DailyBonus, testing::WithParamInterface<const char*> {};

TEST_P(InterruptedSpin, GrantsItsBonusOnce) {
    Start();
    Mark();
    Open();
    // Half a second in, the wheel is still turning; the interruption falls before the prize is
    // shown.
    Run("tap collectButton; wait 0.5");
    // Compared as a string_view, because == on two char pointers would compare addresses. The
    // other values are scripts for Run.
    if (GetParam() == std::string_view("quit")) {
        Quit();
        Start();
    } else {
        Run(GetParam());
        Run("wait 3");
    }
    EXPECT_EQ(Overlay(), "");
    EXPECT_EQ(BonusesGained(), 1);
    EXPECT_FALSE(Game().App().dailyBonus.IsDailyBonusAvailable());
}

INSTANTIATE_TEST_SUITE_P(, InterruptedSpin, testing::Values("tap closeButton", "back", "quit"));

using Challenges = Rewards;

TEST_F(Challenges, TheOverviewShowsEachGoalUpToItsTarget) {
    // The 130 is above the target of 120 and shows as 120/120, while 90 stays 90/120.
    Prepare([](Player& player) { player.SetCurrentChallenge({.currentRed = 130, .currentYellow = 90}); });
    Run("open ChallengePopup; until ChallengePopup");
    EXPECT_EQ(TextOf("row[0]/progressText"), "1/1");
    EXPECT_EQ(TextOf("row[1]/progressText"), "120/120");
    EXPECT_EQ(TextOf("row[2]/progressText"), "90/120");
    EXPECT_EQ(TextOf("row[3]/description"), "Win level 14 with 2 moves to spare");
    EXPECT_THAT(Controls(), ElementsAre("closeButton", "solveChallengesButton"));
}

TEST_F(Challenges, ThreePicksStartTheNextAndTheLastPaysOnlyOnce) {
    // Opens the popup directly rather than through the map, so it can be run again even when no
    // picks are due.
    constexpr auto PickThree =
        "open ChallengeRewardPopup; tap treasureButtons[0]; tap treasureButtons[1]; "
        "tap treasureButtons[2]; tap closeButton; wait 0.3";
    Prepare([](Player& player) { player.SetCurrentChallenge({.currentChallengeId = 10}); });
    Start();
    // The first round moves challenge 10 on to 11. The second finishes 11, the last one, which is
    // why the id stays 11 in both checks.
    for (int challenge = 10; challenge <= 11; ++challenge) {
        Mark();
        Run(PickThree);
        EXPECT_THAT(CoinsGained(), AnyOf(50, 70, 80, 90));
        EXPECT_THAT(BoostersGained(), AnyOf(2, 3, 4));
        EXPECT_EQ(GetPlayer().CurrentChallenge().currentChallengeId, 11);
    }

    Quit();
    Start();
    Mark();
    Run(PickThree);
    // The last challenge has been paid, and neither the restart nor opening the popup again may
    // pay it a second time.
    EXPECT_EQ(CoinsGained() + BoostersGained(), 0);
}

TEST_F(Challenges, OnlyAScrollNotYetFoundAnswersWithANotice) {
    // Only the first scroll counts as found, so row[0] brings no notice and row[10] does.
    Prepare([](Player& player) { player.Challenges()[0].done = 1; });
    Run("open ScrollsPopup; tap row[0]");
    EXPECT_THAT(Popups(), ElementsAre("ScrollsPopup"));
    Run("tap row[10]; until GeneralMessagePopup 1");
    EXPECT_EQ(TextOf("message"), Term("pergament_not_found"));
}

TEST_F(Rewards, ALockerOpensForCoinsOrForBuckets) {
    Start();
    GetPlayer().SetLocker(2, false);
    GetPlayer().SetLocker(3, false);
    // One coin below the price of 100, so the tap leads to the shop and locker 2 stays closed.
    GetPlayer().SetCoins(99);
    Run("open LockerPopup; tap unlockByCoinsButton; until CoinsShopPopup 1; tap closeButton");
    EXPECT_FALSE(GetPlayer().Locker(2));

    GetPlayer().SetCoins(100);
    // Back follows the purchase at once; the coins must still be spent once and the locker be
    // open.
    Run("tap unlockByCoinsButton; back; wait 0.3");
    EXPECT_EQ(GetPlayer().Coins(), 0);
    EXPECT_TRUE(GetPlayer().Locker(2));

    // The buckets asked for are just those the player has, and the coins are at 0, so this locker
    // can open by buckets alone. No unlock button is tapped.
    Game().App().navigation.ShowPopup(Make().locker.Create(3, 100, GetPlayer().Buckets()), true);
    Run("until GeneralMessagePopup 2; tap okayButton; wait 2.5");
    EXPECT_TRUE(GetPlayer().Locker(3));
    EXPECT_THAT(Popups(), IsEmpty());
}

TEST_F(Rewards, TheIntroTurnsItsPagesAndClosesAfterTheLast) {
    Start();
    std::vector<int> pages;
    IntroLayoutPopup& intro = Make().introLayout.Create(1, true);
    // Subscribed before the overlay is shown, so that the report of page 1 is caught too.
    intro.IntroPopupStateChanged.Subscribe(*this, [&](int page) { pages.push_back(page); });
    Game().App().navigation.ShowOverlay(intro);

    // From page 1 the taps lead to 2, back to 1, then to 2 and 3. The three taps further down give
    // 4, 5 and Closing.
    Run("frames 1; tap nextButton; tap backButton; tap nextButton; tap nextButton");
    EXPECT_EQ(TextOf("description"), Term("level_info_4"));
    EXPECT_THAT(Controls(), Not(Contains("backButton")));
    Run("tap nextButton; tap nextButton; tap nextButton; wait 0.4");
    EXPECT_THAT(pages, ElementsAre(1, 2, 1, 2, 3, 4, 5, IntroLayoutPopup::Closing));
    EXPECT_EQ(Overlay(), "");
}

}  // namespace
}  // namespace glintfall
