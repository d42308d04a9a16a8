/*
 * Checks both outcomes of compiling a level source: a good text comes back through the game's own
 * loaders, and a bad one throws a LevelSourceError that names file and line. The first test goes
 * from WriteFile through CompileFolder to LevelConfig and, by its levelGrid, to GridConfig. The
 * second calls Parse on text in memory, so it needs no folder.
 */
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "levels/LevelCompiler.h"
#include "levels/LevelSource.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LevelSource, CompilesToFilesThatTheGameReads) {
    const TemporaryFolder folder;
    ASSERT_TRUE(WriteFile(folder.Path() / "007.level", R"(# A comment.
seconds 45
colors 4
hidden nest 1  purple 20
stars 9000
step hint_chain 0,0 1,0 2,1 gives balloon 2,0
step hint_goals

r  r  ?
N  N  r
N  N  ?!
)"));
    LevelCompiler::CompileFolder(folder.Path(), folder.Path());

    // The compiled files are put beside the source, so the same folder serves as the resource
    // root.
    const Resources resources({folder.Path()});
    const LevelConfig level = LevelConfig::Load(resources, 7);
    EXPECT_EQ(level.level, 7);
    EXPECT_EQ(level.gameMode, GameMode::TimeLevel);
    // moves holds the limit of either mode, so the 45 seconds are stored here.
    EXPECT_EQ(level.moves, 45);
    EXPECT_EQ(level.setAllStars, 9000);
    EXPECT_EQ(level.mistery, 1);
    EXPECT_TRUE(level.booster);
    ASSERT_EQ(level.mission.size(), 2U);
    EXPECT_EQ(level.mission[0].type, "nest");
    EXPECT_EQ(level.mission[1].color, GridItemColor::Purple);
    EXPECT_EQ(level.mission[1].amount, 20);

    const GridConfig grid = GridConfig::Load(resources, level.levelGrid);
    EXPECT_EQ(grid.maxcolors, 4);
    ASSERT_EQ(grid.items.size(), 9U);
    EXPECT_EQ(grid.items[0].color, GridItemColor::Red);
    // Items run row by row, so on a board three wide item 7 is cell {1, 2}. It belongs to the
    // two-by-two nest whose top left cell is {0, 1}.
    EXPECT_EQ(grid.items[7].ParentCell(), (IntVector2{0, 1}));
    EXPECT_EQ(grid.items[8].endOfRow, 1);
    ASSERT_EQ(grid.tutorial.size(), 2U);
    const TutorialStep& step = grid.tutorial[0];
    EXPECT_THAT(step.fieldsToSelect, ElementsAre(IntVector2{0, 0}, IntVector2{1, 0}, IntVector2{2, 1}));
    // A step that lists cells gets the hand, and its cells are required; the second step lists
    // none and shows no hand.
    EXPECT_TRUE(step.showHand && step.allFieldsToSelectRequired);
    EXPECT_EQ(step.result.at(0).fieldContentType, FieldContentType::NeighbourDestroyer);
    EXPECT_EQ(step.result.at(0).position, (IntVector2{2, 0}));
    EXPECT_EQ(grid.tutorial[1].text, "hint_goals");
    EXPECT_FALSE(grid.tutorial[1].showHand);
}

TEST(LevelSource, NamesTheLineOfAMistake) {
    struct Case {
        std::string settings;
        std::string board;
        std::string error;
    };
    // The settings of a case start on line 4.
    const Case cases[] = {
        {"goals red 5\nmovs 3", "? ? ?", "5: 'movs' is no setting"},
        {"goals red 5\nseconds 30", "? ? ?", "5: the level's limit setting is given twice"},
        {"# no goal", "? ? ?", "6: the level's goal setting is missing"},
        {"goals red", "? ? ?", "4: expected pairs"},
        {"goals red 0", "? ? ?", "4: '0' is no number"},
        {"goals Box 1", "? B ?", "4: 'Box' is no goal"},
        {"goals red 5 red 6", "? ? ?", "4: only the first of two"},
        {"goals red 5 yellow 5 green 5 box 1", "? B ?", "4: the mission panel has no room"},
        {"goals purple 5", "? ? ?", "4: the board yields only 0 of 'purple'"},
        {"goals box 2", "B Br ?", "4: the board yields only 1 of 'box'"},
        {"goals nest 2", "N N\nN N", "4: the board yields only 1 of 'nest'"},
        {"goals water 3", "? W ?", "4: the board yields only 0 of 'water'"},
        {"hidden red 5 box 1", "? B ?", "4: 'box' could be used up"},
        {"points 100\nstep hint 0,0 2,0", "? ? ?", "5: each cell of a chain must touch"},
        {"points 100\nstep hint 0,0 1,0 2,0", "? ? _", "5: a cell of this step is not on the board"},
        {"points 100", "? ? ?\n# a comment\n? Z ?", "8: "},
        {"points 100", "? ? ?\n? Bp ?", "7: "},
        {"points 100", "? ? ? ? ? ? ? ?", "6: the screen holds at most"},
    };
    for (const Case& test : cases) {
        const std::string text = "moves 9\ncolors 3\nstars 1\n" + test.settings + "\n\n" + test.board + "\n";
        EXPECT_THAT([&] { LevelSource::Parse(1, text, "a.level"); },
                    ThrowsMessage<LevelSourceError>(HasSubstr("a.level:" + test.error)))
            << text;
    }
}

}  // namespace
}  // namespace glintfall
