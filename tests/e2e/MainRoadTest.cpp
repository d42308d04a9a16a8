/*
 * Drives the game with the scripts given to Run, from the start button through the map into a
 * level and back, and checks what is then on screen. A test that needs a later level calls
 * PrepareLevel before it goes to the map. Labels are read with TextOf, and the player record is
 * compared with them where both must agree.
 */
#include "app/map/MapScreen.h"
#include "support/e2e/DriveTest.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MainRoad = DriveTest;

TEST_F(MainRoad, ANewPlayerIsLedToLevelOneWithoutAnErrorAndFindsTheWinAfterARestart) {
    Run("tap startButton; until MissionInfoPopup; wait 1");
    EXPECT_THAT(Popups(), ElementsAre("MissionInfoPopup"));
    EXPECT_EQ(Run("setting InitialLevelUp")["value"].AsInt(), 1);
    Run("tap startMissionButton; until GameplayScreen 1");

    ASSERT_EQ(Run("bot")["result"].AsString(), "Won");
    Run("tap nextLevelButton; until MapScreen; wait 3");
    const int buckets = GetPlayer().LevelDataOf(1).buckets;
    // With 0 buckets the labels below could not tell a recorded win from no win.
    ASSERT_GT(buckets, 0);
    // Runs before and after Quit, so the win has to come back from storage. The number of buckets
    // is the one read before the restart.
    const auto expectTheWin = [&] {
        EXPECT_THAT(Popups(), IsEmpty());
        EXPECT_EQ(TextOf("currentLevelText"), "Level 2");
        EXPECT_EQ(TextOf("livesLabel"), "5");
        EXPECT_EQ(TextOf("bucketsLabel"), fmt::format("{}/888 Buckets", buckets));
        EXPECT_EQ(TextOf("bucketsChestValue"), fmt::format("{}/20", buckets));
    };
    expectTheWin();

    Quit();
    Run("tap startButton; until MapScreen; wait 1");
    expectTheWin();
}

TEST_F(MainRoad, RestartOpensTheLevelWithItsStoredRecord) {
    PrepareLevel(4);
    GoToMap().PlayChestAndLevelAnim(0, false, 3, true);
    Run("until MissionInfoPopup 1");
    EXPECT_EQ(TextOf("levelNumberText"), "Level 3");
    EXPECT_EQ(TextOf("pointsObtainedText"), "1000 points");
}

TEST_F(MainRoad, FromLevelSixOnOneTipCoversTheMapForFourSeconds) {
    PrepareLevel(6);
    Node& map = GoToMap().GetNode();
    Run("tap playButton; tap startMissionButton; wait 4");
    EXPECT_EQ(Screen(), "MapScreen");
    EXPECT_THAT(Controls(), IsEmpty());
    EXPECT_THAT(Overflow(), IsEmpty());
    EXPECT_EQ(TextOf("loadingInfoLoadingText"), Term("loading"));
    // Gives 1 or 0, so that the sum of three calls counts the visible tips, whichever one was
    // picked.
    const auto shows = [&](std::string_view tip) { return map.Bind(tip).IsActive() ? 1 : 0; };
    EXPECT_EQ(shows("loadingInfo1") + shows("loadingInfo2") + shows("loadingInfo3"), 1);

    Run("until GameplayScreen 0.7; tap pauseButton; tap backToMapButton; until MapScreen; wait 0.5");
    EXPECT_THAT(Controls(), testing::Contains("playButton"));
}

TEST_F(MainRoad, ALevelThatCannotBeLoadedCostsNothingAndLeavesThePlayerOnTheMap) {
    PrepareLevel(4);
    // The JSON breaks off after "moves" and cannot be parsed. Level 4 is the player's current
    // level, so playButton asks for this very file.
    ReplaceAsset("Configs/LevelConfigs/level4.json", R"({"level": 4, "moves": )");
    Run("tap startButton; tap playButton; until GeneralMessagePopup");
    EXPECT_EQ(TextOf("message"), Term("oops_try_again"));
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("level 4")));
    log.Clear();

    Run("tap okayButton; until MapScreen");
    EXPECT_EQ(TextOf("livesLabel"), "5");
    EXPECT_EQ(GetPlayer().LevelDataOf(4).attempt, 0);
}

}  // namespace
}  // namespace glintfall
