/*
 * Runs scripted tutorials on picture boards and checks what a script allows, requires and hands
 * out. A step governs the board until its chain is played; then the next step takes over, and
 * after the last one the board is free.
 */
#include "support/board/RuleTestHelpers.h"

namespace glintfall {
namespace {

/// One letter a cell: Required, usable, or (a dot) disabled.
PictureRows Flags(const PictureLevel& level) {
    const GameBoardComponent board = level.Game().gameBoard();
    PictureRows rows(board.rows);
    for (int y = 0; y < board.rows; ++y) {
        for (const IntVector2 cell : Row(y, board.columns)) {
            const GameEntity content = level.ContentAt(cell);
            // Disabled wins over required, so a cell that is both shows as a dot.
            rows[y] += content.isDisabled() ? '.' : content.isRequired() ? 'R' : 'u';
        }
    }
    return rows;
}

TEST(TutorialTest, EachStepDecidesWhatMayAndMustBeChainedUntilTheScriptEnds) {
    const TutorialStep first{.fieldsToSelect = Row(0),
                             .allFieldsToSelectRequired = true,
                             .showHand = true,
                             .fieldsToHighlight = {{3, 1}}};
    const TutorialStep second{.fieldsToSelect = Row(1), .fieldsToHighlight = {{0, 0}}};
    PictureLevel level({"r  r  r- y", "d  d  d  y"}, {.tutorial = {first, second}});
    // The first step asks for all its cells to be required, yet the line destroyer r- is merely
    // usable, and so is the highlighted {3, 1}.
    EXPECT_EQ(Flags(level), (PictureRows{"RRu.", "...u"}));
    EXPECT_EQ(level.Shown().hand, Row(0));

    Play(level, Row(0));
    EXPECT_EQ(Flags(level), (PictureRows{"u...", "uuu."}));
    EXPECT_EQ(level.Shown().hand, CellList{});

    Play(level, Row(1));
    EXPECT_EQ(Flags(level), (PictureRows{"uuuu", "uuuu"}));
}

TEST(TutorialTest, AScriptedDestroyerStandsInForARandomOneAndComesOnlyOnce) {
    // Five drops earn one destroyer. Its first place, {4, 1}, holds water, so it lands at {3, 1}
    // and turns p into p|.
    const TutorialStep step{
        .result = {{FieldContentType::LineDestroyerH, {4, 1}}, {FieldContentType::LineDestroyerV, {3, 1}}}};
    PictureLevel level({"r  r  r  r  r", "d  d  d  p  W"}, {.tutorial = {step}});

    Play(level, Row(0, 5));
    EXPECT_TRUE(level.Shows({"?  ?  ?  ?  ?", "d  d  d  p| W"}));

    Hammer(level, {3, 1});
    EXPECT_EQ(CountLineDestroyers(level), 0);
}

TEST(TutorialTest, AWaterResultEndsTheStepAndTheStraightFallEvenWithAnEmptyLog) {
    // Three drops earn no destroyer, so the step has to end through its water alone.
    LevelSetup setup{.tutorial = {{.result = {{FieldContentType::Water, {1, 0}},
                                              {FieldContentType::LineDestroyerH, {0, 0}}}}}};
    setup.level.isWaterTutorial = LevelConfig::WaterTutorialPending;
    PictureLevel level({"r  r  r", "d  d  d"}, setup);

    Play(level, Row(0));

    EXPECT_TRUE(level.Shows({"?  W  ?", "d  d  d"}));
    EXPECT_EQ(level.Game().levelConfig().config->isWaterTutorial, LevelConfig::WaterTutorialDone);
}

}  // namespace
}  // namespace glintfall
