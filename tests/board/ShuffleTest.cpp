/*
 * Checks when a board without a chain is recoloured, and when the level ends because no
 * recolouring can help. The check may follow the opening of a board, a chain, a hammer hit or the
 * shuffle booster, and a level that is won keeps its result.
 */
#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

TEST(ShuffleTest, ABoardWithoutAChainIsRecolouredButKeepsItsKindsAndCagedDrops) {
    for (LevelSetup setup{.maxColors = 2}; setup.seed <= 10; ++setup.seed) {
        PictureLevel level({"[d] [d] [d]", "p   g-  d*"}, setup);

        EXPECT_TRUE(level.Shows({"[d] [d] [d]", "r r- r*"}) || level.Shows({"[d] [d] [d]", "y y- y*"}))
            << level.Picture();
        EXPECT_EQ(level.Result(), std::nullopt);
    }
}

TEST(ShuffleTest, TakingTheLastChainStartsAShuffleEvenWhenNothingFalls) {
    PictureLevel byMove({"== == ==", "r  r  r", "== == ==", "y  g  p"}, {.maxColors = 1});
    Play(byMove, Row(1));
    EXPECT_TRUE(byMove.Shows({"== == ==", ".  .  .", "== == ==", "r  r  r"}));

    PictureLevel byHammer({"== == == ==", "d  d  d  ==", "== == == ==", "y  g  p  =="}, {.maxColors = 1});
    Hammer(byHammer, {0, 1});
    EXPECT_TRUE(byHammer.Shows({"== == == ==", ".  r  r  ==", "== == == ==", "r  r  r  =="}));
}

TEST(ShuffleTest, ABoardThatCanNeverHaveAChainEndsTheLevelWhoeverAsks) {
    // The cage keeps its drop out of a chain, so at most two free drops touch, one short of the
    // three that a chain needs.
    PictureLevel atTheStart({"r  r  [r] r"});
    EXPECT_EQ(atTheStart.Result(), LevelResult::NoMoreMoves);

    PictureLevel afterAMove({"== == ==", "r  r  r"});
    Play(afterAMove, Row(1));
    EXPECT_EQ(afterAMove.Result(), LevelResult::NoMoreMoves);

    PictureLevel byBooster({"r  r  r"});
    byBooster.ContentAt({1, 0}).SetMovable(false);
    byBooster.UseBooster(BoosterType::Shuffle, {0, 0});
    byBooster.Settle();
    EXPECT_EQ(byBooster.Result(), LevelResult::NoMoreMoves);
}

TEST(ShuffleTest, AWinningMoveIsNotSpoiltByTheEmptyBoardItLeaves) {
    // The same board under the default setup ends in NoMoreMoves in the test above, so here the
    // win must take precedence.
    PictureLevel level({"== == ==", "r  r  r"}, {.level = EndlessLevel({{3, "", GridItemColor::Red}})});
    Play(level, Row(1));
    EXPECT_EQ(level.Result(), LevelResult::Won);
}

}  // namespace
}  // namespace glintfall
