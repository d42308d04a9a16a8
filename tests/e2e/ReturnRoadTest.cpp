/*
 * Tests what the map plays and shows when the player returns from a level: gains flying to the
 * chests, new boosters, era scrolls and the stars of a winning streak. ComeBackFrom stands in for
 * the level screen by moving the player on and calling the map's two entry points. The tests then
 * let a measured time pass and look at nodes and popups.
 */
#include "app/map/MapScreen.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct BackOnTheMap : DriveTest {
    /// As the level screen leaves after a first win and Next.
    void ComeBackFrom(int level, int buckets = 0) {
        // The new level is set before the map is told of the return, so that the map reads the
        // level after the won one.
        MapScreen& map = GoToMap();
        GetPlayer().SetCurrentLevel(level + 1);
        map.CameBackFromGameScreen();
        map.PlayChestAndLevelAnim(buckets, true, level, false);
    }

    void CloseAll() {
        // Goes on until no popup is left, so it needs each of them to give way to back.
        while (!Popups().empty()) {
            Run("back; wait 0.5");
        }
    }

    Node& Part(std::string_view name) { return GoToMap().GetNode().Bind(name); }
    int Stars() { return Part("star1").IsActive() + Part("star2").IsActive() + Part("star3").IsActive(); }
};

TEST_F(BackOnTheMap, TheGainsFlyToTheirChestsWhileTheButtonsWait) {
    PrepareLevel(3);
    // Taken before the flight, to check later that the bucket is back in its place once hidden.
    const Vec2 home = Part("bucketWon3").WorldPosition();
    ComeBackFrom(3, 3);

    // The taps at the start, and the one after about 1.75 seconds, must open nothing. The bucket
    // is near its chest by 1.6 seconds, the level gain a little later, and the buttons answer
    // after about 1.9.
    Run("tap playButton; tap coinsShopButton; wait 1.6");
    EXPECT_LT((Part("bucketWon3").WorldPosition() - Part("bucketsChestButton").WorldPosition()).Length(), 8);
    Run("wait 0.15");
    EXPECT_LT((Part("levelPlus1").WorldPosition() - Part("levelChestButton").WorldPosition()).Length(), 16);
    Run("tap coinsShopButton; wait 0.15");
    EXPECT_THAT(Popups(), IsEmpty());
    EXPECT_FALSE(Part("bucketWon3").IsActive());
    EXPECT_EQ(Part("bucketWon3").WorldPosition(), home);

    Run("tap coinsShopButton");
    EXPECT_THAT(Popups(), ElementsAre("CoinsShopPopup"));
}

TEST_F(BackOnTheMap, AfterBackToMapTheButtonsWorkAtOnce) {
    PrepareLevel(11);
    // Level 0 means that no level was gained, so the buttons need not wait. One bucket still
    // flies, and its end must not disturb the shop opened meanwhile.
    GoToMap().PlayChestAndLevelAnim(1, true, 0, false);
    Run("tap coinsShopButton");
    EXPECT_TRUE(Part("bucketWon1").IsActive());
    EXPECT_FALSE(Part("bucketWon2").IsActive());
    Run("wait 2");
    EXPECT_THAT(Popups(), ElementsAre("CoinsShopPopup"));
}

TEST_F(BackOnTheMap, FourLevelsAnnounceTheirBooster) {
    // These are the levels won. ComeBackFrom sets the current level one higher, so the hammer is
    // announced to a player at level 11.
    const std::pair<int, std::string> unlocks[] = {
        {10, "hammer"}, {13, "shark"}, {17, "snake"}, {19, "shuffle"}};
    for (const auto& [level, booster] : unlocks) {
        ComeBackFrom(level);
        Run("until NewBoosterPopup 2");
        EXPECT_EQ(TextOf("newBoosterInfo"), Term("booster_ingame_" + booster + "_detail"));
        EXPECT_THAT(Overflow(), IsEmpty());
        Run("tap collectButton; until MapScreen");
    }
}

TEST_F(BackOnTheMap, TheStreakShowsStarsAndExplainsEachNewOne) {
    struct Case {
        int wonLevel;
        int streak;
        int stars;
        std::vector<std::string> popups;
    };
    // The cases run in order in one game and build on each other. Up to level 50 a streak gives no
    // stars. A streak of 4 stays at three stars, 0 clears them, and the two stars after level 80
    // bring no LevelRewardPopup because the second star was explained after level 52.
    const Case cases[] = {
        {49, 2, 0, {}},
        {50, 2, 0, {"EraScrollPopup"}},
        {51, 7, 1, {"LevelRewardPopup"}},  // the streak starts here, whatever it was
        {52, 2, 2, {"LevelRewardPopup"}},
        {53, 3, 3, {"LevelRewardPopup"}},
        {54, 4, 3, {}},
        {55, 0, 0, {}},
        {80, 2, 2, {"EraScrollPopup"}},
    };
    for (const Case& each : cases) {
        GetPlayer().GetGlobals().SetLevelsWonInRow(each.streak);
        ComeBackFrom(each.wonLevel);
        Run("wait 1.7");
        EXPECT_EQ(Stars(), each.stars) << each.wonLevel;
        EXPECT_EQ(Popups(), each.popups) << each.wonLevel;
        CloseAll();
    }

    Run("tap streakButton; until LevelRewardPopup");
    // The last case left a streak of 2, so the second card is marked and the third is plain.
    EXPECT_EQ(Game().GetScene().Root().Bind<Image>("bg2").SpriteName(), "progress/card_selected");
    EXPECT_EQ(Game().GetScene().Root().Bind<Image>("bg3").SpriteName(), "ui/card");
}

}  // namespace
}  // namespace glintfall
