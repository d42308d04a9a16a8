/*
 * Makes one move on small boards drawn as text and compares the picture right after the release.
 * Check runs such cases: first each obstacle by itself, beside a chain and under a sweep, then
 * boards where several rules meet. A sweep is a shot fired by a destroyer in the chain, such as
 * r-. The later tests look at what a picture does not show, such as item flights, spawn logs and
 * mission counts.
 */
#include <gmock/gmock.h>

#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

using testing::ElementsAre;

const CellList FirstThree = {{0, 0}, {1, 0}, {2, 0}};

/// `after` is the board just after the release, before anything falls.
struct MoveCase {
    const char* name;
    PictureRows board;
    // Cases that spell out their own chain must write it between board and after, as designated
    // initializers follow the order of declaration.
    CellList chain = FirstThree;
    PictureRows after;
};

void Check(const std::vector<MoveCase>& cases) {
    for (const MoveCase& each : cases) {
        PictureLevel level(each.board);
        EXPECT_TRUE(level.Chain(each.chain)) << each.name;
        EXPECT_TRUE(level.Shows(each.after)) << each.name;
    }
}

TEST(Obstacles, EachKindTakesAChainAndASweepInItsOwnWay) {
    // One text gives the obstacle and two give what is left of it. B3y, for instance, keeps its
    // layers beside a red chain, as the colours differ, but a sweep takes one whatever the colour
    // and leaves B2y. A dot stands for an empty cell.
    const struct {
        std::string before, besideRedChain, swept;
    } kinds[] = {
        {"B", ".", "."},     {"B3", "B2", "B2"},        {"B3r", "B2r", "B2r"}, {"B3y", "B3y", "B2y"},
        {"R", "R1", "R1"},   {"R1y", "R1y", "."},       {"X", "X1", "X1"},     {"X1", ".", "."},
        {"L", ".", "."},     {"Lr", ".", "."},          {"Ly", "Ly", "."},     {"O", ".", "."},
        {"P", "P", "."},     {"M3", "M3", "M2"},        {"M", "M", "."},       {"BF", "BF1", "BF1"},
        {"BF1", ".", "."},   {"GR", "GR2", "GR2"},      {"GR1", ".", "."},     {"RB", "RB1", "RB1"},
        {"RB1", ".", "."},   {"BT", "BT1", "BT1"},      {"BT1", ".", "."},     {"FL", "FL1r", "FL1p"},
        {"FL1r", ".", "."},  {"FL1y", "FL1y", "."},     {"FI", "FI", "FI"},    {"GN", "GN", "GN"},
        {"W", "W", "W"},     {"==", "==", "=="},        {"[y]", "y", "y"},     {"[B3]", "B3", "B3"},
        {"y~", "y~", ".~2"}, {"y~1", "y~1", "."},       {"(y)", "(y)", "."},   {"(B3)", "(B2)", "(B2)"},
        {"(W)", "(W)", "W"}, {"(y)~", "(y)~", "(.)~2"},
    };
    for (const auto& [before, besideRedChain, swept] : kinds) {
        // The obstacle first stands right next to the chain's last drop. In the second board ==
        // keeps it apart from the chain, so that just the line reaches it, and the p below gives a
        // swept flag a colour to take, hence FL1p.
        Check({{.name = before.c_str(), .board = {"r r r " + before}, .after = {". . . " + besideRedChain}},
               {.name = before.c_str(),
                .board = {"r- r r == " + before, "_ _ _ _ p"},
                .after = {". . . == " + swept, "_ _ _ _ p"}}});
    }
}

// clang-format off

TEST(Obstacles, WhatAChainReaches) {
    // In the second case the box at {0, 1} touches two chain drops and lies on the line through
    // {1, 1}, yet goes only from B3 to B2. In the stain case the yellow drop lies above By, but
    // the chain is red, so By stays and Br goes.
    Check({
        {.name = "a box beside the chain loses a layer, one on the diagonal does not",
         .board = {"r  r  r  y",
                   "B3 y  y  B3"},
         .after = {".  .  .  y",
                   "B2 y  y  B3"}},
        {.name = "one hit a move, however many drops touch it and whatever sweeps it",
         .board = {"r- r  y",
                   "B3 r  y"},
         .chain = {{0, 0}, {1, 0}, {1, 1}},
         .after = {".  .  y",
                   "B2 .  ."}},
        {.name = "the ground under the chain is hit",
         .board = {"r~  r~1 (r)"},
         .after = {".~2 .   ."}},
        {.name = "a sweep passes over the ground of an empty cell",
         .board = {"y  y  g  B   B",
                   "r- r  r  .~  (.)"},
         .chain = {{0, 1}, {1, 1}, {2, 1}},
         .after = {"y  y  g  B   B",
                   ".  .  .  .~  (.)"}},
        {.name = "a drop on the stain does not lend the chain its colour",
         .board = {"y@ r  r",
                   "By Br r",
                   "g  p  r"},
         .after = {".@ .  .",
                   "By .  r",
                   "g  p  r"}},
        {.name = "a ring box that the move misses is whole again",
         .board = {"r  r  r  RB  RB1"},
         .after = {".  .  .  RB1 RB"}},
    });
}

TEST(Obstacles, TwoByTwoObjects) {
    // The number on the top left cell holds for the whole object. A nest starts with nine: three
    // drops beside it leave N6, and three with a sweep leave 9 - 3 - 2 = 4. In the last case the
    // full eddings lose red to the drop beside them and p and d to the line, which leaves yg.
    Check({
        {.name = "a nest loses an egg for each drop beside it, and none for one on the diagonal",
         .board = {"r  r  r",
                   "N  N  r",
                   "N  N  y"},
         .chain = {{0, 0}, {1, 0}, {2, 0}, {2, 1}},
         .after = {".  .  .",
                   "N6 N  .",
                   "N  N  y"}},
        {.name = "and two more for a sweep, however many of its cells that crosses",
         .board = {"r- r  y",
                   "N  N  r",
                   "N  N  y"},
         .chain = {{0, 0}, {1, 0}, {2, 1}},
         .after = {".  .  y",
                   "N4 N  .",
                   "N  N  y"}},
        {.name = "an empty nest goes with all four cells",
         .board = {"r  r  r",
                   "N1 N  y",
                   "N  N  y"},
         .after = {".  .  .",
                   ".  .  y",
                   ".  .  y"}},
        {.name = "a big pot ignores a chain",
         .board = {"r  r  r  BP BP",
                   "y  g  y  BP BP"},
         .after = {".  .  .  BP BP",
                   "y  g  y  BP BP"}},
        {.name = "a sweep hits a big pot once, through whichever cells",
         .board = {"y  g  y  BP  BP BP1 BP",
                   "r- r  r  BP  BP BP  BP"},
         .chain = {{0, 1}, {1, 1}, {2, 1}},
         .after = {"y  g  y  BP2 BP .   .",
                   ".  .  .  BP  BP .   ."}},
        {.name = "eddings lose the chain's colour, once, and only if they still hold it",
         .board = {"r      r  r    y",
                   "E      E  E2yg E",
                   "E      E  E    E"},
         .after = {".      .  .    y",
                   "E4ygpd E  E2yg E",
                   "E      E  E    E"}},
        {.name = "a drop on the stain takes its own colour out as well",
         .board = {"y@    r  r",
                   "E     E  r",
                   "E     E  p"},
         .after = {".@    .  .",
                   "E3gpd E  r",
                   "E     E  p"}},
        {.name = "a sweep takes their last two fillings, and the last filling takes them along",
         .board = {"r- r  r  E    E  E2rd E",
                   "y  g  y  E    E  E    E"},
         .after = {".  .  .  E2yg E  .    .",
                   "y  g  y  E    E  .    ."}},
    });
}

TEST(Destroyers, Patterns) {
    // The line runs through the cell where the chain ends, {2, 0} in the first case, and takes the
    // g below it. Three destroyers widen the cross there to columns 1 to 3 and to rows 0 and 1,
    // the row above being off the board. A destroyer reached by a line fires at right angles to
    // it, so y- in row 0 clears column 3; reached by a balloon it keeps its direction, so y-
    // clears row 1.
    Check({
        {.name = "a line destroyer fires through the chain's last cell, not where it stands",
         .board = {"r| r  r  y",
                   "g  y  g  y"},
         .after = {".  .  .  y",
                   "g  y  .  y"}},
        {.name = "any two make a cross",
         .board = {"r- r- r  y",
                   "g  y  g  y"},
         .after = {".  .  .  .",
                   "g  y  .  y"}},
        {.name = "each further one widens it on both sides",
         .board = {"r- r| r- y  g",
                   "g  y  g  y  p",
                   "p  d  p  d  g"},
         .after = {".  .  .  .  .",
                   ".  .  .  .  .",
                   "p  .  .  .  g"}},
        {.name = "a balloon clears the block around itself",
         .board = {"r* r  r  y",
                   "g  y  g  y",
                   "p  d  p  d"},
         .after = {".  .  .  y",
                   ".  .  g  y",
                   "p  d  p  d"}},
        {.name = "a destroyer that a line reaches fires across it, also from a cage, and a balloon bursts",
         .board = {"r- r  r  y- g  [p|] d  y*",
                   "g  y  g  p  d  y    g  p",
                   "p  d  p  d  y  g    p  d"},
         .after = {".  .  .  .  .  p|   .  .",
                   "g  y  g  .  d  .    .  .",
                   "p  d  p  .  y  .    p  d"}},
        {.name = "one that a balloon reaches fires its own way",
         .board = {"r* r  r  y",
                   "g| y- g  y",
                   "p  d  p  d"},
         .after = {".  .  .  y",
                   ".  .  .  .",
                   ".  d  p  d"}},
        {.name = "a destroyer on the stain does not fire in the chain",
         .board = {"r-@ r  r  y"},
         .after = {".@  .  .  y"}},
        {.name = "nor when it is swept",
         .board = {"r- r  r  y*@",
                   "g  y  g  p"},
         .after = {".  .  .  .@",
                   "g  y  g  p"}},
    });
}

// clang-format on

TEST(Obstacles, ABrokenCageFreesItsContentAndABearTrapSnapsShut) {
    PictureLevel level({"r r r", "[y] [O] BT"});

    level.Chain(FirstThree);

    EXPECT_TRUE(level.ContentAt({0, 1}).isMovable());
    // Breaking the cage makes a drop movable again, but it must not do so for content such as O
    // that does not move even when free.
    EXPECT_FALSE(level.ContentAt({1, 1}).isMovable());
    EXPECT_FALSE(level.ContentAt({2, 1}).isMovable());
}

TEST(Obstacles, AFlagWithNoDropAroundTakesOneOfTheLevelsColors) {
    // With one colour in the level the result can only be red. The == keeps the chain itself from
    // giving the flag its colour.
    PictureLevel level({"r- r r == FL"}, {.maxColors = 1});

    level.Chain(FirstThree);

    EXPECT_TRUE(level.Shows({". . . == FL1r"}));
    EXPECT_EQ(level.ContentAt({4, 0}).asset().name, "Gameplay/FlagRed");
}

TEST(Obstacles, ItemsOfOneKindFlyOffOneAfterTheOther) {
    PictureLevel level({"(r) (r) r  r  r  r   r", "L   Lr  O  BF BT GR1 BT1"});

    level.Chain({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});

    // The second item of a kind starts 0.1 later. Leaf and LeafColor share one such queue, while
    // Grapes and BearTrap each begin at 0.2. BF and the first BT are only damaged and send
    // nothing.
    EXPECT_THAT(level.Shown().flights, ElementsAre("Glue at 0.2", "Leaf at 0.2", "Glue at 0.3",
                                                   "LeafColor at 0.3", "Grapes at 0.2", "BearTrap at 0.2"));
}

TEST(Obstacles, AHitLeafEntersTheMoveIntoEverySpawnLog) {
    PictureLevel level({"r r r L"});
    level.State().ReplaceMoves(7);

    level.Chain(FirstThree);

    const GameStateContext& state = level.State();
    // One hit leaf marks the move in the logs of the other items too, not just in its own.
    for (const SpawnLog& log :
         {state.leafLog(), state.leafColorLog(), state.butterflyLog(), state.potLog()}) {
        EXPECT_THAT(log.moveNumbers, ElementsAre(7));
    }
}

TEST(Obstacles, AFishCountsOnceAMoveAndAGunShootsGlue) {
    PictureLevel level({"r- r r FI GN"}, {.level = EndlessLevel({{.amount = 5, .type = "fish"}})});

    level.Chain(FirstThree);
    level.Settle();

    // The fish lies beside the chain and on the line, but both hits count as one. It stays on the
    // board, so the count and the flight are what the move leaves to check.
    EXPECT_EQ(level.State().mission().items[0].currentCount, 1);
    EXPECT_THAT(level.Shown().flights, ElementsAre("Fish at 0.2", "Gun at 0.2"));
    EXPECT_EQ(level.Game().GetEntitiesWithFieldContent(FieldContentType::Glue).size(), 1U);
}

}  // namespace
}  // namespace glintfall
