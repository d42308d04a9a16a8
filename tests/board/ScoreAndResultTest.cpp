/*
 * Plays chains on small picture boards and checks the score, the goal counts and the result. Reds
 * and Limited build the boards and limits that several tests share, and Play makes a chain whose
 * effects are read afterwards. Tests that need the state in between call Chain and then step with
 * RunFrame or Settle. Counts and spent moves carry over within a level, so the order of plays
 * matters.
 */
#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

using enum GridItemColor;

/// A row of reds above a spare row.
PictureRows Reds(int count) {
    PictureRows rows(2);
    for (int i = 0; i < count; ++i) {
        rows[0] += "r ";
        rows[1] += "d ";
    }
    return rows;
}

// The default target is far more than the chains here earn, so a level ends by its limit unless a
// test passes a lower one. With a single colour, the drops that fall in match and can be chained
// again.
LevelSetup Limited(GameMode mode, int limit, int targetScore = 1'000'000) {
    LevelSetup setup{.maxColors = 1};
    setup.level.gameMode = mode;
    setup.level.moves = limit;
    setup.level.mission[0].amount = targetScore;
    return setup;
}

// The price of a drop rises with the chain: 25 for 3 drops, 50 for 4 and 5, 75 for 6 to 8 and 100
// from 9 on, so 8 drops earn 8 * 75 = 600. Another destroyer comes at 5, 8 and 11 drops.
TEST(ScoreTest, LongerChainsEarnMorePointsADropAndLineDestroyers) {
    struct Case {
        int length;
        int score;
        int destroyers;
    };
    const Case cases[] = {{3, 75, 0},  {4, 200, 0}, {5, 250, 1},   {6, 450, 1},  {7, 525, 1},
                          {8, 600, 2}, {9, 900, 2}, {10, 1000, 2}, {11, 1100, 3}};
    for (const auto& [length, score, destroyers] : cases) {
        SCOPED_TRACE(length);
        PictureLevel level(Reds(length));
        Play(level, Row(0, length));
        EXPECT_EQ(level.State().score().value, score);
        EXPECT_EQ(CountLineDestroyers(level), destroyers);
    }
}

// Scores are written as items times price. Three reds and a box stay at 25, or they would earn 4 *
// 50 = 200; three reds and three swept drops are priced as six.
TEST(ScoreTest, EverythingDestroyedTogetherIsPricedTogether) {
    struct Case {
        const char* name;
        PictureRows board;
        int score;
    };
    const Case cases[] = {
        {"an obstacle earns what a drop does, without raising the price", {"r r r B"}, 4 * 25},
        {"an obstacle that is only damaged earns nothing", {"r r r B3"}, 3 * 25},
        {"a drop leaves its points to the glue that goes with it", {"r (r) r y"}, 3 * 25},
        {"swept drops raise the price", {"r r r- y g p"}, 6 * 75},
    };
    for (const Case& each : cases) {
        PictureLevel level(each.board);
        Play(level, Row(0));
        EXPECT_EQ(level.State().score().value, each.score) << each.name;
    }
}

TEST(ScoreTest, PausingIsNotAllowedWhilePointsFly) {
    PictureLevel level(Reds(3));
    ASSERT_TRUE(level.Chain(Row(0)));
    EXPECT_FALSE(level.State().isPauseAllowed());
    level.Settle();
    EXPECT_TRUE(level.State().isPauseAllowed());
}

TEST(ScoreTest, BucketsComeAtAThirdFourFifthsAndAllOfTheMark) {
    LevelSetup setup;
    setup.level.setAllStars = 1000;
    PictureLevel level(Reds(3), setup);
    // For a mark of 1000 the thresholds are 333, 800 and 1000. The scores rise because one level
    // runs through the whole list.
    for (const auto& [score, buckets] :
         {std::pair{332, 0}, {333, 1}, {799, 1}, {800, 2}, {999, 2}, {1000, 3}}) {
        level.State().ReplaceScore(score);
        level.RunFrame();
        EXPECT_EQ(level.State().buckets().value, buckets) << score;
    }
}

TEST(MissionTest, AGoalCountsWholeBatchesUntilItIsReachedAndOnlyTheFirstOfItsType) {
    PictureLevel level({"r  r  r  r* B", "== == == == ==", "r  r  r  d  d"},
                       {.level = EndlessLevel({{2, "", Red}, {2, "box"}, {9, "", Yellow}, {0, "box"}})});
    // Four reds count as 4 although the goal asks for 2. The second box goal stays at 0, as the
    // first takes the hit.
    Play(level, Row(0, 4));
    EXPECT_EQ(GoalCounts(level), (std::vector{4, 1, 0, 0}));

    Play(level, Row(2));
    EXPECT_EQ(GoalCounts(level), (std::vector{4, 1, 0, 0}));
    EXPECT_EQ(level.Result(), std::nullopt);
}

TEST(MissionTest, HiddenGoalsCountOnlyOnceTheOneBeforeIsReached) {
    PictureLevel level({"== == ==", "y  y  y", "r  r  r", "== == ==", "y  y  y", "== == ==", "d  d  d"},
                       {.level = HiddenGoals({{3, "", Red}, {3, "", Yellow}})});
    // These yellow drops are lost to the hidden goal. Had they counted, the reds of the next play
    // would win the level.
    Play(level, Row(1));
    EXPECT_EQ(GoalCounts(level), (std::vector{0, 0}));
    Play(level, Row(2));
    EXPECT_EQ(level.Result(), std::nullopt);
    Play(level, Row(4));
    EXPECT_EQ(level.Result(), LevelResult::Won);
}

TEST(MissionTest, AHiddenGoalOpensAfterAFishGoalAndAfterOneReachedInAdvance) {
    PictureLevel level({"r  r  r  FI", "d  d  d  d"},
                       {.level = HiddenGoals({{1, "fish"}, {0, "box"}, {3, "", DarkGreen}})});
    Play(level, Row(0));
    ASSERT_TRUE(level.Chain(Row(1)));
    EXPECT_EQ(level.Result(), LevelResult::Won);
}

TEST(ResultTest, TheLastMoveLosesOnlyOnceTheBoardRestsAndMoreMovesCanBeBought) {
    PictureLevel level(Reds(3), Limited(GameMode::MovesLevel, 1));
    ASSERT_TRUE(level.Chain(Row(0)));
    while (level.State().isGameBoardRefill()) {
        EXPECT_EQ(level.Result(), std::nullopt);
        level.RunFrame();
    }
    EXPECT_EQ(level.Result(), LevelResult::Lost);

    level.State().RemoveLevelResult();
    level.State().ReplaceMaxMoves(2);
    level.Settle();
    EXPECT_EQ(level.Result(), std::nullopt);
    Play(level, Row(0));
    EXPECT_EQ(level.Result(), LevelResult::Lost);
}

TEST(ResultTest, TheLastMoveCanWinAndVersusGamesAreNeverLost) {
    PictureLevel exactly(Reds(3), Limited(GameMode::MovesLevel, 1, 75));
    Play(exactly, Row(0));
    EXPECT_EQ(exactly.Result(), LevelResult::Won);

    // The chain earns 75, one point short, which would lose the level but for the versus mode.
    PictureLevel versus(Reds(3), Limited(GameMode::MovesLevel, 1, 76));
    versus.State().SetMultiplayer(true);
    Play(versus, Row(0));
    EXPECT_EQ(versus.Result(), std::nullopt);
}

TEST(ResultTest, TimeRunsOutOnlyWhileTheLevelIsNotPaused) {
    PictureLevel level(Reds(3), Limited(GameMode::TimeLevel, 60));
    level.RunFrame(59);
    level.State().SetPaused(true);
    // These 100 would run past the limit of 60 if the pause did not hold the clock, as 59 are used
    // already.
    level.RunFrame(100);
    level.State().SetPaused(false);
    level.RunFrame();
    EXPECT_EQ(level.Result(), std::nullopt);

    level.RunFrame(1);
    EXPECT_EQ(level.Result(), LevelResult::Lost);
}

}  // namespace
}  // namespace glintfall
