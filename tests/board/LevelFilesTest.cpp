/*
 * Checks how level and grid files in JSON become configuration and game state, and how mistakes in
 * them are reported. The fixture writes the files into a temporary folder, loads them through
 * Resources and runs the parsing system on fresh contexts, after which a test reads the state or
 * the loaded configuration. Errors have to name the file and the path of the offending key. A
 * separate test covers the lookup of multiplayer levels, which needs no files.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "board/GridConfig.h"
#include "board/LevelConfig.h"
#include "board/MultiplayerLevelsConfig.h"
#include "board/systems/ParseLevelConfigSystem.h"

namespace glintfall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelFilesTest : public testing::Test {
protected:
    // Takes the path without its extension, as PathOf returns it. An existing file is replaced,
    // which lets a test write the same level or grid repeatedly.
    void Write(const std::string& path, std::string_view text) {
        ASSERT_TRUE(WriteFile(folder.Path() / (path + ".json"), text));
    }

    /// Sets the level up as far as its first system does. Grid 0 is there for it.
    void Parse(std::string_view levelText) {
        Write(GridConfig::PathOf(0), R"({"items": [{"item": {}}]})");
        Write(LevelConfig::PathOf(1), levelText);
        // A test may parse several levels in turn, so what the previous one set up has to go
        // first.
        contexts.Reset();
        contexts.game.SetLevelConfig(std::make_shared<LevelConfig>(LevelConfig::Load(resources, 1)));
        ParseLevelConfigSystem(contexts, resources).Initialize();
    }

    // The order of these members matters: resources is built from the path of folder, and state
    // refers into contexts.
    TemporaryFolder folder;
    Resources resources{{folder.Path()}};
    Contexts contexts;
    const GameStateContext& state = contexts.gameState;
};

TEST_F(LevelFilesTest, AMissionLevelGetsItsGoalsInFileOrder) {
    const auto level = [](int mistery) {
        // Doubled braces are literal ones for fmt, and the single pair takes the value of mistery.
        return fmt::format(R"({{"gameMode": 2, "moves": 20, "mistery": {}, "mission": [
            {{"type": "leafc", "amount": 3, "color": -1}}, {{"type": "Leaf", "amount": 20, "color": 3}}]}})",
                           mistery);
    };
    // With a colour of -1 the type keyword decides the goal. The second goal has colour 3 and
    // becomes a purple drop goal, although its type says "Leaf".
    std::vector<MissionItem> goals{{MissionItemType::LeafColorField, true, 3, 0},
                                   {MissionItemType::PurpleColorDrop, true, 20, 0}};

    Parse(level(0));
    EXPECT_EQ(state.maxMoves().value, 20);
    EXPECT_FALSE(state.hasMaxSeconds() || state.hasTargetScore());
    EXPECT_EQ(state.mission().items, goals);

    Parse(level(1));
    // A mistery of 1 deactivates the second goal but leaves the first one active, with type,
    // amount and order unchanged.
    goals[1].isActive = false;
    EXPECT_EQ(state.mission().items, goals);
}

TEST_F(LevelFilesTest, APointsLevelTakesTheFirstAmountAndAnyOtherModeIsTimed) {
    // The mode is 7 rather than 2, so the 60 under "moves" is read as seconds. The points target
    // is the amount of the first mission entry, and the second entry leaves no trace in the state.
    Parse(R"({"gameMode": 7, "missionType": 2, "moves": 60,
              "mission": [{"amount": 15000, "color": -1}, {"amount": 3, "type": "box"}]})");

    EXPECT_EQ(state.maxSeconds().value, 60);
    EXPECT_EQ(state.targetScore().value, 15000);
    EXPECT_FALSE(state.hasMaxMoves() || state.hasMission());
}

TEST_F(LevelFilesTest, AbsentKeysTakeTheInitialValues) {
    // The key that nobody knows is ignored rather than rejected, so this level consists of initial
    // values.
    Parse(R"({"unknown": true})");

    const LevelConfig& level = *contexts.game.levelConfig().config;
    EXPECT_EQ(level.gameMode, GameMode::TimeLevel);
    EXPECT_EQ(level.missionType, MissionType::Mission);
    EXPECT_FALSE(level.booster.has_value());

    const GridConfig& grid = *contexts.game.gridConfig().config;
    EXPECT_EQ(grid.maxcolors, 5);
    EXPECT_TRUE(grid.tutorial.empty());
    EXPECT_EQ(grid.items.at(0).subtype, GridItemConfigSubtype::Normal);
    EXPECT_EQ(grid.items.at(0).color, GridItemColor::Undefined);

    // An empty list still counts as a given booster setting, unlike a missing key.
    EXPECT_TRUE(LevelConfig::FromJson(Json::Parse(R"({"booster": []})", "level")).booster.has_value());
}

// Files store enumeration values as plain numbers, so renumbering an enumeration would change the
// meaning of existing files. Types and subtypes are numbered separately: 24 is MetalBox3 as a type
// and NeighbourDestroyer as a subtype.
TEST_F(LevelFilesTest, AGridIsReadByTheNumbersOfItsEnumerations) {
    Write(GridConfig::PathOf(4), R"({"maxcolors": 3, "items": [
        {"item": {"x": 1, "y": 2, "type": 19, "subtype": 55}},
        {"item": {"x": 2, "y": 2, "type": 19, "subtype": 56, "parentX": 1, "parentY": 2}},
        {"item": {"x": 3, "y": 2, "type": 24, "subtype": 24, "color": 4, "endOfRow": 1}}],
        "tutorial": [{"text": "hint", "fieldsToSelect": [{"x": 1, "y": 2}], "fieldsToHighlight": [{"x": 3}],
                      "allFieldsToSelectRequired": true, "showHand": true, "keepTutorialMsg": true,
                      "result": [{"fieldContentType": 4, "position": {"x": 2, "y": 1}}]}]})");

    const GridConfig grid = GridConfig::Load(resources, 4);

    EXPECT_EQ(grid.maxcolors, 3);
    EXPECT_TRUE(grid.items.at(0).IsParent());
    EXPECT_EQ(grid.items.at(1).subtype, GridItemConfigSubtype::EddingsMember);
    EXPECT_EQ(grid.items.at(2).type, GridItemConfigType::MetalBox3);
    EXPECT_EQ(grid.items.at(2).subtype, GridItemConfigSubtype::NeighbourDestroyer);
    EXPECT_EQ(grid.items.at(2).color, GridItemColor::DarkGreen);
    EXPECT_EQ(grid.items.at(2).endOfRow, 1);
    const TutorialStep& step = grid.tutorial.at(0);
    EXPECT_EQ(step.text, "hint");
    EXPECT_EQ(step.fieldsToSelect, (std::vector<IntVector2>{{1, 2}}));
    // The file gives this cell an x but no y, and the missing coordinate becomes 0.
    EXPECT_EQ(step.fieldsToHighlight, (std::vector<IntVector2>{{3, 0}}));
    EXPECT_TRUE(step.allFieldsToSelectRequired && step.showHand && step.keepTutorialMsg);
    EXPECT_EQ(step.result.at(0).fieldContentType, FieldContentType::Water);
    EXPECT_EQ(step.result.at(0).position, (IntVector2{2, 1}));
}

TEST_F(LevelFilesTest, ABadLevelFileIsAnErrorThatNamesThePlace) {
    // The cases go from text that is not JSON, through a list where an object is expected, to
    // single bad values. An entry without a colour passes if its type is known, as "box" is, so
    // the fifth case must blame the second entry and not the first. The amount in the last case is
    // the lowest 32-bit integer, whose negation does not fit in 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "level1"},
        {"[]", "level1"},
        {R"({"moves": "many"})", "level1.json: moves"},
        {R"({"missionType": 2})", "level1.json: mission: a points level needs"},
        {R"({"mission": [{"type": "box"}, {"type": "boxes", "color": -1}]})",
         "level1.json: mission[1].color"},
        {R"({"mission": [{"type": "bubble", "amount": -2147483648}]})", "level1.json: mission[0].amount"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Parse(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
    }
    // Level 2 is never written, so this is the error for a missing file.
    EXPECT_THAT([&] { LevelConfig::Load(resources, 2); }, ThrowsMessage<JsonError>(HasSubstr("level2")));
}

TEST_F(LevelFilesTest, ABadGridIsAnErrorThatNamesThePlaceAndSetsNothingUp) {
    std::string wideRow = R"({"item": {}})";
    // The row starts with the cell at x = 0, so adding cells up to and including MaxBoardSide
    // makes it one wider than allowed: 64 + 1 = 65.
    for (int x = 1; x <= MaxBoardSide; ++x) {
        wideRow += fmt::format(R"(, {{"item": {{"x": {}}}}})", x);
    }
    // A bad maxcolors is reported even though those grids have no cells either, so it takes
    // precedence over the empty board. In both Nest cases the child names no parent position and
    // gets (0, 0). A cell exists there, but it has the wrong subtype in one case and another type
    // in the other.
    const std::pair<std::string, const char*> cases[] = {
        {"", "grid9"},
        {"{}", "grid9.json: items: the board has no cells"},
        {R"({"maxcolors": 0})", "grid9.json: maxcolors: 0 is not from 1 to 5"},
        {R"({"maxcolors": 6})", "grid9.json: maxcolors: 6 is not from 1 to 5"},
        {R"({"items": [{"item": {}}, {"item": {"type": 25}}]})",
         "grid9.json: items[1].item.type: 25 is no cell type"},
        {R"({"items": [{"item": {"color": 5}}]})", "grid9.json: items[0].item.color: 5 is no colour"},
        {R"({"items": [{"item": {"x": 1, "type": 16, "subtype": 51}}, {"item": {"type": 16, "subtype": 50}}]})",
         "grid9.json: items[0].item: no Nest parent at (0, 0)"},
        {R"({"items": [{"item": {"type": 15, "subtype": 48}}, {"item": {"x": 1, "type": 16, "subtype": 51}}]})",
         "grid9.json: items[1].item: no Nest parent at (0, 0)"},
        {R"({"items": [)" + wideRow + "]}", "grid9.json: items: a board of 65 by 1"},
        {R"({"items": [{"item": {}}], "tutorial": [{"result": [{"fieldContentType": 13}]}]})",
         "grid9.json: tutorial[0].result[0].fieldContentType"},
    };
    const auto start = [this] { Parse(R"({"levelGrid": 9})"); };
    // This has to run before the loop, while grid 9 does not exist yet.
    EXPECT_THAT(start, ThrowsMessage<JsonError>(HasSubstr("grid9")));
    for (const auto& [text, message] : cases) {
        Write(GridConfig::PathOf(9), text);
        EXPECT_THAT(start, ThrowsMessage<JsonError>(HasSubstr(message))) << text;
        // The level file itself is valid here, yet a bad grid must leave no state from it behind.
        EXPECT_TRUE(state.GetGroup().IsEmpty());
    }
}

TEST(MultiplayerLevelsConfigTest, TheLevelFollowsRankMapAndType) {
    using MultiplayerLevelsConfig::GetLevel;
    // The type selects between levels of the same rank and map. Ranks are matched by exact case,
    // and an unknown rank or a negative map gives 0 instead of an error.
    EXPECT_EQ(GetLevel("Novice", 3, "time"), 14);
    EXPECT_EQ(GetLevel("Novice", 3, "moves"), 16);
    EXPECT_EQ(GetLevel("Grand Master", 16, "time"), 64);
    EXPECT_EQ(GetLevel("Splasher", 25, ""), 39);
    EXPECT_EQ(GetLevel("novice", 3, "time"), 0);
    EXPECT_EQ(GetLevel("Novice", -1, "time"), 0);
}

}  // namespace
}  // namespace glintfall
