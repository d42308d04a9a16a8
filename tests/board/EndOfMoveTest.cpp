/*
 * Plays single moves on small boards drawn as text and checks what they leave behind: new
 * destroyers, grown oil, drained water, glue and the rainbow stain. A test builds a PictureLevel,
 * acts on it through a chain, a booster or a direct call, and then reads the settled board, the
 * goal counts or the score. Many boards use tape rows to shut off the part under test, so that
 * refill drops cannot disturb the expected picture.
 */
#include <set>

#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

using enum GridItemColor;

TEST(DestroyerTest, ANewDestroyerKeepsTheColourAndTheCageOfItsDrop) {
    std::set<FieldContentType> kinds;
    // Whether the new destroyer is horizontal or vertical depends on the seed, so the seeds tried
    // have to yield both kinds.
    for (LevelSetup setup; setup.seed <= 10; ++setup.seed) {
        // The chain takes the five reds and nothing refills below the tape, so the caged purple
        // drop is the one drop left to be turned into a destroyer.
        PictureLevel level({"== == == == == [p]", "r  r  r  r  r  =="}, setup);
        Play(level, Row(1, 5));

        const GameEntity made = GameBoardLogic::FindLive(
            level.Game(), {5, 0}, [](GameEntity each) { return each.hasSelectable(); });
        kinds.insert(made.fieldContent().type);
        EXPECT_EQ(made.selectable().color, Purple);
        EXPECT_FALSE(made.isMovable());
    }
    EXPECT_EQ(kinds, (std::set{FieldContentType::LineDestroyerH, FieldContentType::LineDestroyerV}));
}

// The expected count is the number of fired line destroyers halved and rounded down. In the second
// row r- fires along the row and sets off y-, which makes two and earns one balloon. Three still
// earn one, four earn two, and on level two the same four earn none.
TEST(DestroyerTest, EveryTwoFiredLineDestroyersEarnABalloonFromLevelThreeOn) {
    struct Case {
        int level;
        const char* row;
        int balloons;
    };
    const Case cases[] = {{3, "r- r  r  y", 0},
                          {3, "r- r  r  y-", 1},
                          {3, "r- r| r- y", 1},
                          {3, "r- r- r- y|", 2},
                          {2, "r- r- r- y|", 0}};
    for (const Case& each : cases) {
        LevelSetup setup;
        setup.level.level = each.level;
        PictureLevel level({each.row}, setup);
        Play(level, Row(0));
        EXPECT_EQ(Count(level, FieldContentType::NeighbourDestroyer), each.balloons) << each.row;
    }
}

TEST(DestroyerTest, DropsThatABoosterTakesEarnNoLineDestroyer) {
    // A chain of five earns a destroyer in the first test, so this row has enough drops to earn
    // one if booster losses were counted like a chain.
    PictureLevel level({"r  r  r  r  r  r"});
    level.UseBooster(BoosterType::Shark, {0, 0});
    level.Settle();
    EXPECT_EQ(CountLineDestroyers(level), 0);
}

TEST(OilTest, OilGrowsSidewaysByOneCellAfterAMoveThatSparedIt) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"it swallows a drop", "O   y  g  ==", "O   O  g  =="},
        {"a hemmed-in oil leaves it to another", "O   == O  y", "O   == O  O"},
        {"it covers bare dry ground", "O   .~ == ==", "O   O~ == =="},
        {"it shuns empty cells, obstacles and the diagonal", ".   O  B  ==", ".   O  B  =="},
        {"it cannot leave a cage", "[O] y  == ==", "[O] y  == =="},
        {"nor enter one", "O   [y] == ==", "O   [y] == =="},
    };
    // The oil row lies between tape rows, so the chain in the top row neither touches the oil nor
    // refills its row. The P below the third column is diagonal to an oil in the second column,
    // which the case about the diagonal relies on.
    const auto board = [](const char* top, const char* oil) {
        return PictureRows{top, "== == == ==", oil, "== == P ==", "== == == ==", "d d d d"};
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        PictureLevel level(board("r r r ==", each.before));
        Play(level, Row(0));
        EXPECT_TRUE(level.Shows(board("? ? ? ==", each.after)));
    }
}

// The first chain ends beside the oil at (3, 0) and destroys it, so the other oil must not grow
// after that move, nor after the hammer. The second chain is far from the oil, which then swallows
// the yellow drop at (1, 2).
TEST(OilTest, GrowingRaisesTheGoalButNeitherDestroyedOilNorABoosterLetsItGrow) {
    PictureLevel level({"r  r  r  O", "== == == ==", "O  y  y  ==", "== == == ==", "d  d  d  d"},
                       {.level = EndlessLevel({{9, "", Yellow}, {2, "oil"}})});
    Play(level, Row(0));
    Hammer(level, {0, 0});
    EXPECT_EQ(Count(level, FieldContentType::Oil), 1);

    const int score = level.State().score().value;
    Play(level, Row(4));
    EXPECT_EQ(Count(level, FieldContentType::Oil), 2);
    // The grown oil raises the target from 2 to 3. The swallowed yellow drop counts neither for
    // the yellow goal nor for the score, which rises by the three chained drops alone, 3 * 25 =
    // 75.
    EXPECT_EQ(level.State().mission().items[1].targetCount, 3);
    EXPECT_EQ(GoalCounts(level), (std::vector{0, 1}));
    EXPECT_EQ(level.State().score().value, score + 75);
}

TEST(WaterTest, ADropLeavesAtAnExitAndTheNextMoveBringsOneMoreIfTheGoalNeedsIt) {
    // After the first move one water is collected and one is still on the board. A target of 2 is
    // thereby covered and brings no more, while a target of 9 brings another.
    for (const auto& [target, brought] : {std::pair{9, 1}, {2, 0}}) {
        PictureLevel level({"W  W  y  _  p  p  p", "r! r  r  _  d  d  d"},
                           {.level = EndlessLevel({{target, "water"}})});
        Play(level, Row(1));
        EXPECT_TRUE(level.Shows({"?  ?  ?  _  p  p  p", "?! W  y  _  d  d  d"}));
        EXPECT_EQ(GoalCounts(level), std::vector{1});
        EXPECT_EQ(level.State().score().value, 75 + 25);

        // This chain lies beyond the column of holes, so the water left of it stays where it is.
        Play(level, {{4, 0}, {5, 0}, {6, 0}});
        EXPECT_EQ(Count(level, FieldContentType::Water), 1 + brought);
    }
}

TEST(GunTest, BubblesOfTwoMovesThatMeetOnACellLeaveOneGlue) {
    // Two cells are glued already, which leaves the last drop for both bubbles: 2 + 1 = 3 glues,
    // not 4.
    PictureLevel level({"GN (r) (r) r"});
    for (int move = 0; move < 2; ++move) {
        level.Presentation().ResetBubbles();
        level.Presentation().GunDestroyed(level.ContentAt({0, 0}), 0);
    }
    level.Settle();
    EXPECT_EQ(Count(level, FieldContentType::Glue), 3);
}

GameEntity Stain(const HeadlessLevel& level) {
    return GameBoardLogic::GetRainbowStain(level.Game());
}

TEST(RainbowStainTest, ItStartsOnAnEnabledDropOfALevelThatHasItsGoal) {
    EXPECT_FALSE(Stain(PictureLevel({"r  r  r"})));

    // The tutorial enables (0, 0) and (2, 0), but the first holds an obstacle. That leaves one
    // possible start, which must come out whatever the seed.
    LevelSetup setup{.level = EndlessLevel({{7, "bubble"}}),
                     .tutorial = {{.fieldsToSelect = {{0, 0}, {2, 0}}}}};
    for (; setup.seed <= 5; ++setup.seed) {
        const PictureLevel level({"B  r  r  r"}, setup);
        EXPECT_EQ(Stain(level).position().value, (IntVector2{2, 0}));
        EXPECT_EQ(Stain(level).rainbowStainDisplayValue().value, 7);
    }
}

TEST(RainbowStainTest, ItStepsSidewaysOntoAFreeCellOrStays) {
    // The stain at (1, 3) has tape on its left, a P above and a hole below, so the drop on its
    // right is the one free neighbour. The yellow drops at the corners show that it does not move
    // diagonally. Caging the right-hand drop in the second board leaves no way out.
    PictureLevel free({"r  r  r", "== == ==", "y  P  y", "== g@ p", "y  _  y"});
    Play(free, Row(0));
    EXPECT_EQ(Stain(free).position().value, (IntVector2{2, 3}));

    PictureLevel hemmedIn({"r  r  r", "== == ==", "y  P  y", "== g@ [p]", "y  _  y"});
    Play(hemmedIn, Row(0));
    EXPECT_EQ(Stain(hemmedIn).position().value, (IntVector2{1, 3}));
}

TEST(RainbowStainTest, ItShowsAndCollectsTheChainThatCrossesItAndFiveFromABooster) {
    PictureLevel level({"r  r  r  r@", "d  d  d  d"}, {.level = EndlessLevel({{20, "bubble"}})});
    // Touches add up between calls, because the chain is never released here. The stain shows 20
    // until the chain reaches it, then 20 - 4 = 16, and touching the third cell again takes the
    // fourth back out.
    const auto shownAfterTouching = [&](const CellList& cells) {
        for (const IntVector2 cell : cells) {
            level.Touch(cell);
        }
        level.RunFrame();
        return Stain(level).rainbowStainDisplayValue().value;
    };
    EXPECT_EQ(shownAfterTouching(Row(0)), 20);
    EXPECT_EQ(shownAfterTouching({{3, 0}}), 16);
    EXPECT_EQ(shownAfterTouching({{2, 0}}), 20);

    // The first three cells are still selected from the touches above, so this one cell completes
    // a chain of four.
    Play(level, {{3, 0}});
    EXPECT_EQ(GoalCounts(level), std::vector{4});

    // The booster adds a fixed five to the four collected before: 4 + 5 = 9.
    Hammer(level, Stain(level).position().value);
    EXPECT_EQ(GoalCounts(level), std::vector{9});
}

}  // namespace
}  // namespace glintfall
