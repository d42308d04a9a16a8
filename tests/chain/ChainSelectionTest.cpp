/*
 * Plays chains on small boards drawn as text and checks which touched drops join, what the board
 * marks while the chain stands, and what a release accepts. Drag leaves the finger down, so a test
 * can inspect the standing chain or go on with it; level.Chain({}) releases it without further
 * touches. Cells are written column first, counted from the top left.
 */
#include <gmock/gmock.h>

#include "chain/Chain.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

using enum GridItemColor;
using testing::ElementsAre;
using testing::IsEmpty;

CellList CellsOf(const std::vector<GameEntity>& entities) {
    CellList cells;
    for (GameEntity entity : entities) {
        cells.push_back(entity.position().value);
    }
    return cells;
}

// Runs a frame after each touch, so that the selection takes up one cell before the next arrives.
// Nothing is lifted, so a second Drag continues the chain of the first.
CellList Drag(PictureLevel& level, const CellList& cells) {
    for (IntVector2 cell : cells) {
        level.Touch(cell);
        level.RunFrame();
    }
    return CellsOf(GetChain(level.Game()));
}

TEST(ChainSelection, FollowsTheFinger) {
    // The stain, marked @, lies on the yellow drop at {1, 2}. A red chain may pass through it from
    // {0, 2} to {2, 2}, yet still refuses the green drop at {0, 1} touched in between.
    const PictureRows board = {"r  r  y   r",  //
                               "g  r  [r] B",  //
                               "r  y@ r   y"};
    const struct {
        const char* name;
        CellList touches;
        CellList chain;
    } cases[] = {
        {"sideways and diagonally", {{1, 0}, {0, 0}, {1, 1}}, {{1, 0}, {0, 0}, {1, 1}}},
        {"not to another colour, nor across a gap", {{1, 0}, {2, 0}, {3, 0}}, {{1, 0}}},
        {"not into a cage", {{1, 1}, {2, 1}}, {{1, 1}}},
        {"not from a cage or an obstacle", {{2, 1}, {3, 1}}, {}},
        {"one step back takes the last drop off", {{0, 0}, {1, 0}, {1, 1}, {1, 0}}, {{0, 0}, {1, 0}}},
        {"the last cell or an older one changes nothing",
         {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 0}},
         {{0, 0}, {1, 0}, {1, 1}}},
        {"the stain's drop joins, and the chain keeps its colour",
         {{0, 2}, {1, 2}, {0, 1}, {2, 2}},
         {{0, 2}, {1, 2}, {2, 2}}},
        {"after a start on the stain the second drop sets the colour",
         {{1, 2}, {0, 1}, {0, 0}},
         {{1, 2}, {0, 1}}},
    };
    for (const auto& [name, touches, chain] : cases) {
        PictureLevel level(board);
        EXPECT_EQ(Drag(level, touches), chain) << name;
    }
}

TEST(ChainSelection, TakesNoTouchWhileTheBoardIsNotThePlayers) {
    const std::pair<const char*, void (*)(PictureLevel&)> cases[] = {
        {"paused", [](PictureLevel& level) { level.State().SetPaused(true); }},
        {"refilling", [](PictureLevel& level) { level.State().SetGameBoardRefill(true); }},
        {"booster chosen",
         [](PictureLevel& level) { level.State().SetPressedInGameBooster(BoosterType::Shark); }},
        {"drop disabled", [](PictureLevel& level) { level.ContentAt({0, 0}).SetDisabled(true); }},
        {"stain on its way",
         [](PictureLevel& level) {
             // The stain is the last entity on its cell. Without a position and with a target it
             // counts as moving, and even a touch on another cell is then refused.
             const GameEntity stain = level.Game().GetEntitiesWithPosition({2, 0}).back();
             stain.RemovePosition();
             stain.AddTargetPosition(IntVector2{1, 0});
         }},
    };
    for (const auto& [name, prepare] : cases) {
        PictureLevel level({"r r r@"});
        prepare(level);
        EXPECT_THAT(Drag(level, {{0, 0}}), IsEmpty()) << name;
    }
}

TEST(DestroyPreview, FollowsTheChainAndGoesWhenItIsDropped) {
    PictureLevel level({"r- r  y", "r  g- y", "p  r  d"});
    const auto cellsWith = [&](Matcher<GameEntity> flag) { return CellsOf(level.Game().GetEntities(flag)); };

    // The chain ends at {0, 1}, so the red line runs along row 1. It reaches the green destroyer
    // at {1, 1}, which lies the same way and therefore turns to fire along column 1.
    Drag(level, {{0, 0}, {0, 1}});
    EXPECT_THAT(level.Game().linesToDestroy().lines,
                ElementsAre(Line{1, LineType::H, Red}, Line{1, LineType::V, LightGreen}));
    EXPECT_EQ(cellsWith(GameMatcher::Highlighted), (CellList{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}));
    EXPECT_EQ(cellsWith(GameMatcher::Rotated), (CellList{{1, 1}}));

    // Stepping back to {0, 0} moves the line to row 0, which misses the green destroyer, so its
    // turn has to be undone.
    Drag(level, {{0, 0}});
    EXPECT_THAT(level.Game().linesToDestroy().lines, ElementsAre(Line{0, LineType::H, Red}));
    EXPECT_EQ(cellsWith(GameMatcher::Highlighted), (CellList{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_THAT(cellsWith(GameMatcher::Rotated), IsEmpty());

    level.Lift();
    level.Settle();
    EXPECT_FALSE(level.Game().hasLinesToDestroy());
    EXPECT_THAT(cellsWith(GameMatcher::Highlighted), IsEmpty());
}

TEST(DestroyPreview, ACagedDestroyerTurnsBackAfterItsShot) {
    PictureLevel level({"r- r r [y-]"});
    Drag(level, {{0, 0}, {1, 0}, {2, 0}});
    ASSERT_TRUE(level.ContentAt({3, 0}).isRotated());

    // The shot breaks the cage but leaves the destroyer on the board, so its turn must be taken
    // back rather than vanish with it.
    level.Chain({});

    EXPECT_FALSE(level.ContentAt({3, 0}).isRotated());
}

TEST(ChainRelease, DropsAChainThatIsShortOrLeavesARequiredDropOut) {
    PictureLevel level({"r r r r"});
    level.ContentAt({3, 0}).SetRequired(true);

    // The first chain has the required drop but is only two long; the second is long enough but
    // leaves the required drop out.
    EXPECT_FALSE(level.Chain({{2, 0}, {3, 0}}));
    EXPECT_FALSE(level.Chain({{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_THAT(GetChain(level.Game()), IsEmpty());
    EXPECT_TRUE(level.Shows({"r r r r"}));

    EXPECT_TRUE(level.Chain({{1, 0}, {2, 0}, {3, 0}}));
}

TEST(ChainRelease, ALiftDuringAPauseLeavesTheChainStanding) {
    PictureLevel level({"r r r"});
    Drag(level, {{0, 0}, {1, 0}, {2, 0}});

    level.State().SetPaused(true);
    EXPECT_FALSE(level.Chain({}));
    level.State().SetPaused(false);
    EXPECT_TRUE(level.Chain({}));
}

TEST(ChainRelease, CreditsThePlayerWithTheChainAndWhatItTouched) {
    PictureLevel level({"r- r r y B", "B  y g p d"});
    // Held from before the move, so the check does not depend on what still stands on these cells.
    // The first two are a chain drop and the box beside it; the line from r- takes the others.
    const std::vector<GameEntity> victims = {level.ContentAt({0, 0}), level.ContentAt({0, 1}),
                                             level.ContentAt({3, 0}), level.ContentAt({4, 0})};

    level.Chain({{0, 0}, {1, 0}, {2, 0}});

    std::vector<DestroyerType> destroyers;
    for (GameEntity victim : victims) {
        destroyers.push_back(victim.destroyedBy().destroyerType);
    }
    using enum DestroyerType;
    EXPECT_THAT(destroyers, ElementsAre(Player, Player, GameBoard, GameBoard));
}

}  // namespace
}  // namespace glintfall
