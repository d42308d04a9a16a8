/*
 * Uses the hammer, shark, snake and shuffle on picture boards and checks what they strike, what
 * they cost and when the board is free again. UseBooster chooses a booster and aims it at a cell;
 * the strike can be read at once, and Settle lets the refill follow. In the BoosterEffects tests a
 * scripted presentation holds back the end of the hammer's effect, so a test can act between the
 * tap and the strike.
 */
#include <gmock/gmock.h>

#include "base/Enum.h"
#include "chain/Chain.h"
#include "support/base/LogCapture.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {
namespace {

using enum BoosterType;
using testing::ElementsAre;

void ExpectBoardIsFree(PictureLevel& level) {
    EXPECT_EQ(ChosenBooster(level.State()), None);
    EXPECT_FALSE(IsBoardBusy(level.GetContexts()));
}

TEST(Boosters, WhatTheyStrike) {
    // Every board has a chain, or it would be shuffled as it opens.
    const struct {
        const char* name;
        BoosterType booster;
        // The hammer aims at this one cell, the shark at its whole row and the snake at its whole
        // column.
        IntVector2 cell;
        PictureRows board;
        // The board between the strike and the refill, so a dot is a gap. A box that survives has
        // its number lowered by one, as from B3 to B2.
        PictureRows after;
        // The hammer costs nothing where its target cannot be hit, while the snake is spent even
        // if its column holds nothing to strike.
        int spent = 1;
    } cases[] = {
        // clang-format off
        {"a drop, but neither its ground nor its neighbours", Hammer, {0, 0},
         {"y~ B  r r r"},
         {".~ B  r r r"}},
        {"whatever the colour, and also what only destroyers hit", Shark, {5, 0},
         {"B3y M3 P  L  FL1g BT  r r r"},
         {"B2y M2 .  .  .    BT1 . . ."}},
        {"never water, rocks, blockers or tape; the snake is spent all the same", Snake, {0, 2},
         {"W  r", "R  r", "X  r", "== y"},
         {"W  r", "R  r", "X  r", "== y"}},
        {"but the hammer is not", Hammer, {0, 0},
         {"R r r r"},
         {"R r r r"}, 0},
        {"nor on glue with no drop under it", Hammer, {0, 0},
         {"(W) r r r"},
         {"(W) r r r"}, 0},
        {"a caged drop goes with its cage, a caged obstacle is spared; glue goes only with a drop", Shark, {0, 0},
         {"[y] [B] (y) (B3) r r r"},
         {".   B   .   (B2) . . ."}},
        {"a struck destroyer fires, and sets off the next", Hammer, {0, 0},
         {"y- g| B3 r",
          "p  d  r  r"},
         {".  .  B2 .",
          "p  .  r  r"}},
        {"three line destroyers make a plain cross, through the last of the upright ones", Shark, {0, 0},
         {"y| g| p- r",
          "p  d  r  r"},
         {".  .  .  .",
          "p  .  r  r"}},
        {"a two-by-two object is struck once", Shark, {0, 1},
         {"N  N BP  BP E     E r",
          "N  N BP  BP E     E r",
          "y  g y   g  y     g r"},
         {"N7 N BP2 BP E3ryg E r",
          "N  N BP  BP E     E .",
          "y  g y   g  y     g r"}},
        {"and goes whole", Snake, {1, 0},
         {"N2   N  r", "N    N  r", "BP1  BP r", "BP   BP y", "E1r  E  g", "E    E  y"},
         {".    .  r", ".    .  r", ".    .  r", ".    .  y", ".    .  g", ".    .  y"}},
        {"a ring box that it misses is whole again", Hammer, {0, 0},
         {"RB  RB1 r r r"},
         {"RB1 RB  r r r"}},
        // clang-format on
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        PictureLevel level(each.board);

        level.UseBooster(each.booster, each.cell);
        EXPECT_TRUE(level.Shows(each.after));

        level.Settle();
        EXPECT_EQ(level.BoostersSpent(each.booster), each.spent);
        EXPECT_EQ(level.State().moves().value, 0);
        ExpectBoardIsFree(level);
    }
}

TEST(Boosters, TheGapOfAnObstacleIsRefilled) {
    for (BoosterType booster : {Hammer, Shark, Snake}) {
        PictureLevel level({"BP1 BP _ _ _", "BP  BP r r r"});

        level.UseBooster(booster, {1, 0});
        level.Settle();

        EXPECT_TRUE(level.Shows({"? ? _ _ _", "? ? r r r"})) << NameOf(booster);
    }
}

TEST(Boosters, OnlyTheLinesThatAreSweptAreDrawn) {
    PictureLevel level({"y| g| p- r", "p  d  r  r"});

    level.UseBooster(Shark, {0, 0});
    level.Settle();

    // The upright y| in column 0 sweeps nothing, since of several upright destroyers only the last
    // clears its column. No line may be drawn for it.
    EXPECT_THAT(level.Shown().strokes, ElementsAre(Line{1, LineType::V, GridItemColor::LightGreen},
                                                   Line{0, LineType::H, GridItemColor::LightGreen}));
    EXPECT_FALSE(level.Game().hasPositionsToDestroy());
}

TEST(Boosters, ALiftDoesNotReleaseTheStruckDropsAsAChain) {
    PictureLevel level({"y g p", "r r r"});

    level.UseBooster(Shark, {0, 0});

    // The empty list adds no cells, so a chain could come only from the struck drops, if they were
    // still selected.
    EXPECT_FALSE(level.Chain({}));
}

TEST(Boosters, AreAimedOnlyOnTheBoardAndWhileTheLevelRuns) {
    PictureLevel level({"y r r r"});
    // Set once: a refused tap must leave the hammer chosen, or the last tap could not spend it.
    level.State().SetPressedInGameBooster(Hammer);
    const auto tap = [&](std::optional<IntVector2> cell) {
        level.Lift(cell);
        level.Settle();
        return level.BoostersSpent(Hammer);
    };

    EXPECT_EQ(tap(std::nullopt), 0);
    level.State().SetPaused(true);
    EXPECT_EQ(tap(IntVector2{0, 0}), 0);
    level.State().SetPaused(false);
    level.State().SetLevelResult(LevelResult::Lost);
    EXPECT_EQ(tap(IntVector2{0, 0}), 0);
    level.State().RemoveLevelResult();

    EXPECT_EQ(tap(IntVector2{0, 0}), 1);
}

/// Lets a test decide when the hammer's effect ends, and has no shark or snake.
class ScriptedEffects final : public RecordingPresentation {
public:
    explicit ScriptedEffects(std::vector<Callback<>>& hammers) : _hammers(hammers) {}

    // Returning true reports that the effect runs, and the strike waits until the test calls the
    // stored callback. The shark and the snake return false, which stands for an effect that could
    // not start.
    bool StartHammerAnimation(GameEntity, Callback<> onFinish) override {
        _hammers.push_back(std::move(onFinish));
        return true;
    }
    bool StartSharkAnimation(int, Callback<>) override { return false; }
    bool StartSnakeAnimation(int, Callback<>) override { return false; }

private:
    std::vector<Callback<>>& _hammers;
};

struct BoosterEffects : testing::Test {
    // Declared before the level, because the presentation inside the level keeps a reference to
    // it; members are built in this order and destroyed in reverse.
    std::vector<Callback<>> hammers;
    PictureLevel level{{"y g r r r"}, {}, std::make_unique<ScriptedEffects>(hammers)};
};

TEST_F(BoosterEffects, ASecondTapNeitherRestartsNorRedirectsOne) {
    level.UseBooster(Hammer, {0, 0});
    level.UseBooster(Hammer, {1, 0});

    ASSERT_EQ(hammers.size(), 1U);
    hammers[0]();
    EXPECT_TRUE(level.Shows({". g r r r"}));
}

TEST_F(BoosterEffects, OneThatOutlivesItsLevelStrikesNothing) {
    level.UseBooster(Hammer, {0, 0});
    level.Restart(1);
    level.State().SetPressedInGameBooster(Shark);

    // The callback belongs to the level before the restart, so it may neither hit the new board
    // nor clear the shark chosen since.
    hammers.at(0)();

    EXPECT_EQ(ChosenBooster(level.State()), Shark);
    EXPECT_TRUE(level.Shows({"y g r r r"}));
}

TEST_F(BoosterEffects, OneThatCannotStartIsLoggedAndCostsNothing) {
    const LogCapture log;

    for (BoosterType booster : {Shark, Snake}) {
        level.UseBooster(booster, {0, 0});
        EXPECT_EQ(level.BoostersSpent(booster), 0);
        ExpectBoardIsFree(level);
    }

    EXPECT_THAT(log.Errors(),
                ElementsAre("Cannot instantiate GamePlay/Animations/Boosters/SharkBoosterAnim",
                            "Cannot instantiate GamePlay/Animations/Boosters/SnakeBoosterAnim"));
}

TEST(Boosters, TheLastFishWinsTheLevelThoughNothingIsDestroyed) {
    PictureLevel level({"FI r r r"}, {.level = EndlessLevel({{.amount = 2, .type = "fish"}})});

    // A hit on the fish counts toward the goal while the fish stays, so two taps on one cell reach
    // the amount of 2.
    level.UseBooster(Hammer, {0, 0});
    level.Settle();
    EXPECT_EQ(level.Result(), std::nullopt);

    level.UseBooster(Hammer, {0, 0});
    EXPECT_EQ(level.Result(), LevelResult::Won);
    EXPECT_EQ(level.BoostersSpent(Hammer), 2);
}

TEST(Boosters, TheSnakeSendsTheEggsOffSoonerThanTheShark) {
    PictureLevel level({"N N r", "N N r", "y g r"});

    for (BoosterType booster : {Shark, Snake}) {
        level.UseBooster(booster, {0, 0});
        level.Settle();
    }

    // Both boosters hit the same nest. The first two flights are the shark's and the last two the
    // snake's, which leave 0.1 sooner.
    EXPECT_THAT(level.Shown().flights,
                ElementsAre("Nest at 0.2", "Nest at 0.3", "Nest at 0.1", "Nest at 0.2"));
}

TEST(Boosters, ALeafIsLoggedOnceForEachTarget) {
    PictureLevel level({"L y R B", "r r r y"});

    level.UseBooster(Shark, {0, 0});

    EXPECT_THAT(level.State().potLog().moveNumbers, ElementsAre(0, 0, 0));
}

TEST(Boosters, TheShuffleRecolorsTheFreeDropsThoughThereWasAMove) {
    // The first three drops already form a chain, so no shuffle would start by itself. The caged
    // drop and Lp must stay as they are, and the single colour makes the result certain.
    PictureLevel level({"y y y- [g] Lp"}, {.maxColors = 1});

    level.UseBooster(Shuffle, {4, 0});
    level.Settle();

    EXPECT_TRUE(level.Shows({"r r r- [g] Lp"}));
    EXPECT_EQ(level.BoostersSpent(Shuffle), 1);
    ExpectBoardIsFree(level);
}

}  // namespace
}  // namespace glintfall
