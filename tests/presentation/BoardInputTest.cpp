/*
 * Feeds press, move and lift events to a running level and checks which cells they select or
 * strike. Points are given in cells and turned into world positions, so the cases read like the
 * picture of the board. Selection shows up in SelectedCells and in the links drawn between chosen
 * drops, while a finished move shows up in the game's entities and its move counter.
 */
#include <gmock/gmock.h>

#include "support/presentation/AnimatedLevel.h"

namespace glintfall {
namespace {

// Five columns and four rows. In the last row, {2, 3} is a box, {3, 3} a caged drop and {4, 3} a
// hole.
const PictureRows RedBoard = {"r r r r r",  //
                              "r r r r r",  //
                              "r r r r r",  //
                              "r r B [r] _"};

// The cases share one level, so each must leave the board as it found it. A drop reacts within a
// disc, not within its whole cell: the unsteady diagonal passes {1, 0} at about 0.495 cells and
// must not pick it, and the press at {0.5, 0.5} is about 0.71 cells from four drops.
TEST(BoardInputTest, ADragPicksTheDiscsThatItCrosses) {
    struct Case {
        const char* name;
        /// In cells. The first is the press, and all events fall into one frame.
        std::vector<Vec2> points;
        CellList picked;
    };
    const Case cases[] = {
        {"one event across a row", {{0, 0}, {4, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"a diagonal", {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
        {"an unsteady diagonal", {{0, 0}, {0.65f, 0.35f}, {1, 1}}, {{0, 0}, {1, 1}}},
        {"there and half way back", {{0, 1}, {4, 1}, {2, 1}}, {{0, 1}, {1, 1}, {2, 1}}},
        {"out over the rim", {{2, 0}, {9, 0}}, {{2, 0}, {3, 0}, {4, 0}}},
        {"a press between four drops", {{0.5f, 0.5f}}, {}},
        {"a box and a caged drop", {{2, 3}, {3, 3}}, {}},
    };
    AnimatedLevel level(RedBoard);
    const auto world = [&](Vec2 cells) {
        // Rows count downwards while world y grows upwards, hence the -1: {0, 1} lies one CellSize
        // below {0, 0}.
        return level.At({0, 0}) + cells * Vec2{1, -1} * GameBoardView::CellSize;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        level.Press(world(each.points.front()));
        for (const Vec2 point : each.points) {
            level.Move(world(point));
        }
        level.RunFrame();
        EXPECT_EQ(level.SelectedCells(), each.picked);
        // A chain of five has four links. For an empty chain the unsigned subtraction wraps round,
        // arrives as -1 in the int parameter and is raised to 0.
        EXPECT_EQ(level.View().OverlaysParent().ChildCount(), std::max<int>(0, each.picked.size() - 1));

        // Back to the start, so that the lift makes no move.
        for (auto cell = each.picked.rbegin(); cell != each.picked.rend(); ++cell) {
            // Going back over the chain gives up its drops one by one until only the first is
            // left.
            level.Move(level.At(*cell));
        }
        level.Lift(world(each.points.front()));
        level.Settle();
    }
    // Proves that none of the lifts above counted as a move.
    EXPECT_EQ(level.State().moves().value, 0);
}

// The lift has to be treated like a drag to its position: the line from {0, 0} to {2, 0} crosses
// three drops, and three are destroyed.
TEST(BoardInputTest, AFlickWithNoEventBetweenPressAndLiftIsAMove) {
    AnimatedLevel level(RedBoard);
    level.Press(level.At({0, 0}));
    level.Lift(level.At({2, 0}));
    level.RunFrame();
    EXPECT_EQ(level.Game().GetGroup(GameMatcher::DestroyedBy).Count(), 3);
}

// Aiming at the hole must not use the booster up: it is not chosen again before the second press,
// which works. That press is 40 units off the centre of the box in both directions, since aiming
// goes by the field and not by a disc.
TEST(BoardInputTest, ABoosterIsAimedByAnyPartOfAFieldButNotByAHole) {
    AnimatedLevel level(RedBoard);
    level.UseBooster(BoosterType::Shark, {4, 3});
    level.RunFrame();
    EXPECT_FALSE(level.State().isPressedSharkBooster());

    const Vec2 cornerOfTheBox = level.At({2, 3}) + Vec2::Both(40);
    level.Press(cornerOfTheBox);
    level.Lift(cornerOfTheBox);
    level.RunFrame();
    EXPECT_TRUE(level.State().isPressedSharkBooster());
    EXPECT_EQ(level.State().pressedInGameBoosterPosition().position, (IntVector2{2, 3}));
}

// Ten columns and twelve rows. The outer corners of the first and last cell must lie inside the
// view, and picking must follow the shrunken cells, here on a diagonal zigzag in the last corner.
TEST(BoardInputTest, ALargeGridShrinksToFitAndIsStillPlayable) {
    AnimatedLevel level(PictureRows(12, "r r r r r r r r r r"));
    const Rect room = level.View().GetNode().WorldRect();
    EXPECT_TRUE(room.Contains(level.View().GetGridCell({0, 0})->WorldRect().At({0, 1})));
    EXPECT_TRUE(room.Contains(level.View().GetGridCell({9, 11})->WorldRect().At({1, 0})));
    EXPECT_EQ(level.View().GetGridCell({10, 0}), nullptr);

    const CellList chain = {{9, 11}, {8, 10}, {9, 9}};
    level.Drag(chain);
    EXPECT_EQ(level.SelectedCells(), chain);
}

}  // namespace
}  // namespace glintfall
