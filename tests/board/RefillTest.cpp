/*
 * Checks how the board fills up after contents disappear: what falls, what slides sideways, where
 * new drops appear and when a move counts as finished. The tests compare the settled picture, or
 * run single frames with a presentation that holds back an animation's finish callback, because
 * refill and the end of a move wait for such callbacks. The last two tests cover the collectables
 * that a refill brings for the goals on show, first through real moves and then by calling the
 * refill directly.
 */
#include <set>

#include "ecs/core/Collector.h"
#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

// Most boards here keep a spare chain in their bottom row, so that no shuffle recolours the picture.

TEST(RefillTest, ContentsFallAndNewDropsComeInAtTheTop) {
    // In the pictures afterwards a question mark stands for a new drop and a dot for a cell that
    // stays empty. In the sliding case the yellow drop goes from (0, 0) over (1, 1) to (2, 2), and
    // new drops follow it to (1, 1) and (0, 0). The cell (2, 1) stays empty, since straight above
    // it and on both diagonals there is tape or the edge of the board.
    struct Case {
        const char* name;
        PictureRows board;
        CellList chain;
        PictureRows after;
    };
    // clang-format off
    const Case cases[] = {
        {.name = "whatever can move falls straight down",
         .board = {"y  W  P",
                   "r  r  r",
                   "d  d  d"},
         .chain = Row(1),
         .after = {"?  ?  ?",
                   "y  W  P",
                   "d  d  d"}},
        {.name = "holes are fallen through, and a column under a hole is fed at its own top",
         .board = {"y  g  _",
                   "_  _  _",
                   "r  r  r",
                   "d  d  d"},
         .chain = Row(2),
         .after = {"?  ?  _",
                   "_  _  _",
                   "y  g  ?",
                   "d  d  d"}},
        {.name = "glue and dry ground stay behind",
         .board = {"(y) g~ p",
                   "r   r  r",
                   "d   d  d"},
         .chain = Row(1),
         .after = {"(?) ?~ ?",
                   "y   g  p",
                   "d   d  d"}},
        {.name = "drops slide in under an obstacle, as far as a diagonal reaches",
         .board = {"y  == ==",
                   "g  r  r",
                   "d  d  r",
                   "d  p  p"},
         .chain = {{1, 1}, {2, 1}, {2, 2}},
         .after = {"?  == ==",
                   "g  ?  .",
                   "d  d  y",
                   "d  p  p"}},
        {.name = "nothing is made under an obstacle, and a caged drop does not fall",
         .board = {"[y] [g] [p]",
                   ".   .   .",
                   "r   r   r",
                   "d   d   d"},
         .chain = Row(2),
         .after = {"[y] [g] [p]",
                   ".   .   .",
                   ".   .   .",
                   "d   d   d"}},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PictureLevel level(each.board);
        Play(level, each.chain);
        EXPECT_TRUE(level.Shows(each.after));
    }
}

TEST(RefillTest, ABoardThatStartsEmptyFillsItselfWithoutAMove) {
    PictureLevel level({"[.] .  .", "y   .  .", "d   d  d"});

    // The caged cell stays empty: a cage keeps new drops out just as it keeps its content in.
    EXPECT_TRUE(level.Shows({"[.] ?  ?", "y   ?  ?", "d   d  d"}));
    // Filling the board at the start costs no move, and the level must be open for play
    // afterwards.
    EXPECT_EQ(level.State().moves().value, 0);
    EXPECT_FALSE(level.State().isPaused());
}

TEST(RefillTest, OnlyTheWaterTutorialKeepsDropsFromSlidingPastObstacles) {
    const auto firstToFall = [](int isWaterTutorial) {
        std::set<GridItemColor> colors;
        // Which neighbour gets there first depends on the seed, so the colours are collected over
        // several seeds.
        for (LevelSetup setup; setup.seed <= 20; ++setup.seed) {
            setup.level.isWaterTutorial = isWaterTutorial;
            PictureLevel level({"y  g  p", "== r  ==", "d  d  d"}, setup);
            // The emptied cell lies below three drops: light green straight above, yellow and
            // purple on the diagonals. Normally each of them can fall in, but with the water
            // tutorial pending only the one straight above does.
            Hammer(level, {1, 1});
            colors.insert(level.ContentAt({1, 1}).selectable().color);
        }
        return colors;
    };
    using enum GridItemColor;
    EXPECT_EQ(firstToFall(0), (std::set{Yellow, LightGreen, Purple}));
    EXPECT_EQ(firstToFall(LevelConfig::WaterTutorialPending), std::set{LightGreen});
}

TEST(RefillTest, TheCellOfAnObstacleThatGoesAtOnceIsFilled) {
    PictureLevel level({"y  g  p", "p  B  y", "d  d  d"});

    // As a rule that runs later in the frame than the refill would.
    level.ContentAt({1, 1}).AddDestroyedBy(DestroyerType::GameBoard);
    level.Settle();

    EXPECT_TRUE(level.Shows({"y  ?  p", "p  g  y", "d  d  d"}));
}

/// Leaves the end of a balloon's burst and of the stain's move to the test.
struct SlowPresentation : RecordingPresentation {
    // Holds one callback at a time, and a later held animation replaces it.
    Callback<> finish;

    void AnimateDropDestroy(GameEntity entity, Callback<> onFinish) override {
        HoldIf(GameBoardLogic::IsContent(entity, FieldContentType::NeighbourDestroyer), std::move(onFinish));
    }
    void AnimateMove(GameEntity entity, Callback<> onFinish) override {
        // The stain is told apart from falling contents by having no field content.
        HoldIf(!entity.hasFieldContent(), std::move(onFinish));
    }
    void HoldIf(bool slow, Callback<> onFinish) {
        if (slow) {
            finish = std::move(onFinish);
        } else {
            // Animations that are not held are passed on to the base class, so the rest of the
            // board carries on as usual.
            Play(std::move(onFinish));
        }
    }
};

// Runs a fixed number of frames, so that a test can look at the level while a finish callback is
// still held back.
void RunFrames(HeadlessLevel& level, int count) {
    for (int frame = 0; frame < count; ++frame) {
        level.RunFrame();
    }
}

TEST(RefillTest, AMoveEndsOnceAndOnlyAfterItsSlowestBurst) {
    PictureLevel level({"r  r  r* y", "== == == ==", "d  d  d  d"}, {}, std::make_unique<SlowPresentation>());
    // Created after the level has been set up, so a removal of the flag during the opening is not
    // collected.
    const Collector<GameStateEntity> ends(level.State(), {GameStateMatcher::GameBoardRefill.Removed()});

    ASSERT_TRUE(level.Chain(Row(0)));
    RunFrames(level, 20);
    // The balloon's burst is still held, so the refill must remain in progress however many frames
    // pass.
    EXPECT_TRUE(level.State().isGameBoardRefill());

    // The cast relies on the level having been built with a SlowPresentation above.
    static_cast<SlowPresentation&>(level.Shown()).finish();
    level.Settle();
    EXPECT_EQ(ends.CollectedEntities().size(), 1U);
    EXPECT_TRUE(level.Shows({"?  ?  ?  ?", "== == == ==", "d  d  d  d"}));
}

TEST(RefillTest, APassThatWaitedForTheStainIsMadeWhenItLands) {
    PictureLevel level({"r  r  r", "y  g@ p", "d  d  d"}, {}, std::make_unique<SlowPresentation>());
    ASSERT_TRUE(level.Chain(Row(0)));
    RunFrames(level, 20);
    level.UseBooster(BoosterType::Hammer, {0, 0});
    RunFrames(level, 20);
    // The hammer has emptied the cell, but the stain is still on its way and the refill waits for
    // it. Without this check the last expectation could pass for a cell that had been filled at
    // once.
    ASSERT_FALSE(level.ContentAt({0, 0}));

    // Works on a copy, so the callback being run stays intact even if another held animation
    // assigns to finish meanwhile.
    const Callback<> land = static_cast<SlowPresentation&>(level.Shown()).finish;
    land();
    RunFrames(level, 20);
    EXPECT_TRUE(level.ContentAt({0, 0}));
}

TEST(RefillTest, TheGoalsOnShowBringTheirCollectablesFromTheSecondMoveOn) {
    struct Case {
        const char* keyword;
        FieldContentType content;
    };
    const Case cases[] = {{"leaf", FieldContentType::Leaf},
                          {"leafc", FieldContentType::LeafColor},
                          {"butterfly", FieldContentType::Butterfly},
                          {"pot", FieldContentType::Pot}};
    // The column of holes separates two chains, so the second is still there for the second move.
    // The tape below keeps each refill in the top row.
    const PictureRows board{"r  r  r  _  y  y  y", "== == == _  == == ==", "d  d  d  _  d  d  d"};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.keyword);
        // Returns the count after the second move and checks on the way that the first move
        // brought none.
        const auto spawned = [&](LevelConfig config) {
            PictureLevel level(board, {.level = std::move(config)});
            Play(level, Row(0));
            EXPECT_EQ(Count(level, test.content), 0);
            Play(level, {{4, 0}, {5, 0}, {6, 0}});
            return Count(level, test.content);
        };
        // A goal of one gets exactly one collectable, a goal of nine at least two, and a goal that
        // is not on show gets none.
        EXPECT_EQ(spawned(EndlessLevel({{1, test.keyword}})), 1);
        EXPECT_GE(spawned(EndlessLevel({{9, test.keyword}})), 2);
        EXPECT_EQ(spawned(HiddenGoals({{9, test.keyword}})), 0);
    }
}

TEST(RefillTest, BeyondTwoACollectableComesByLuckAndUpToItsLimit) {
    struct Case {
        const char* keyword;
        FieldContentType content;
        int limit;
    };
    const Case cases[] = {{"leaf", FieldContentType::Leaf, 13},
                          {"leafc", FieldContentType::LeafColor, 7},
                          {"butterfly", FieldContentType::Butterfly, 7},
                          {"pot", FieldContentType::Pot, 19}};
    for (const auto& [keyword, content, limit] : cases) {
        SCOPED_TRACE(keyword);
        // The target of 99 is far above the limits, so it is the limit and not the goal that stops
        // the supply.
        PictureLevel level({"d  d  d"}, {.level = EndlessLevel({{99, keyword}})});
        // Sets the move count directly, since collectables do not come before the second move.
        level.State().ReplaceMoves(2);
        Random random(1);
        // Calls the refill for the same cell again and again without playing, so the contents pile
        // up and the returned total can exceed the three cells of the board.
        const auto refill = [&](int times) {
            for (int i = 0; i < times; ++i) {
                GameBoardLogic::RefillWithNewItem(level.GetContexts(), random, {0, 0}, ColorCount);
            }
            return Count(level, content);
        };
        EXPECT_EQ(refill(2), 2);
        // If each refill brought one, leaves would reach 2 + 11 = 13 here. Staying below the limit
        // shows that chance decides after the first two.
        EXPECT_LT(refill(limit - 2), limit);
        // 300 further refills are ample to reach the limit, and the count must then stop exactly
        // there.
        EXPECT_EQ(refill(300), limit);
    }
}

}  // namespace
}  // namespace glintfall
