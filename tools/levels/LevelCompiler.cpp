/*
 * Reads a folder of level sources and writes two JSON files for each, one for the level and one
 * for its grid. CompileFolder first gathers the sources by number, has LevelSource parse and check
 * each, and passes the results through ToJson to Update. The small functions above ToJson each
 * turn one kind of record into JSON. Update compares whole texts, so the order in which members
 * are added must stay the same from run to run.
 */
#include "levels/LevelCompiler.h"

#include <map>

#include "base/Files.h"
#include "base/JsonWriter.h"
#include "base/Text.h"
#include "levels/LevelSource.h"

namespace glintfall::LevelCompiler {
namespace {

namespace fs = std::filesystem;

JsonObject CellJson(IntVector2 cell) {
    return JsonObject().Add("x", cell.x).Add("y", cell.y);
}

// Enums go out as their numbers, here and in the other functions, so renumbering one changes the
// meaning of files already written.
JsonObject ItemJson(const GridItemConfig& item) {
    JsonObject json = CellJson(item.Cell())
                          .Add("type", static_cast<int>(item.type))
                          .Add("subtype", static_cast<int>(item.subtype))
                          .Add("color", static_cast<int>(item.color))
                          .Add("endOfRow", item.endOfRow);
    // Only an item that belongs to another carries the parent's cell; for others the members are
    // left out, not written as 0.
    if (item.IsMember()) {
        json.Add("parentX", item.parentX).Add("parentY", item.parentY);
    }
    // The grid's list holds objects with a single member, item, around the real one.
    return JsonObject().Add("item", json);
}

JsonObject ResultJson(const TutorialResult& result) {
    return JsonObject()
        .Add("fieldContentType", static_cast<int>(result.fieldContentType))
        .Add("position", CellJson(result.position));
}

// Cells to select and to highlight are written as x and y, and an empty list becomes an empty
// array.
JsonObject StepJson(const TutorialStep& step) {
    return JsonObject()
        .Add("text", step.text)
        .Add("fieldsToSelect", JsonArray::Of(step.fieldsToSelect, CellJson))
        .Add("allFieldsToSelectRequired", step.allFieldsToSelectRequired)
        .Add("showHand", step.showHand)
        .Add("keepTutorialMsg", step.keepTutorialMsg)
        .Add("fieldsToHighlight", JsonArray::Of(step.fieldsToHighlight, CellJson))
        .Add("result", JsonArray::Of(step.result, ResultJson));
}

JsonObject GoalJson(const MissionItemConfig& goal) {
    return JsonObject()
        .Add("amount", goal.amount)
        .Add("type", goal.type)
        .Add("color", static_cast<int>(goal.color));
}

JsonObject BoosterJson(const BoosterItemConfig& booster) {
    return JsonObject().Add("type", booster.type);
}

// Gathers every source before one is compiled, so a bad or repeated number stops the run with
// nothing written. The map also puts the levels in ascending order, whatever order the folder
// lists them in.
std::map<int, fs::path> SourcesByNumber(const fs::path& folder) {
    std::map<int, fs::path> sources;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".level") {
            continue;
        }
        // A name that is no number becomes 0 and is refused together with real zeros.
        const int number = ParseInt(file.stem().string()).value_or(0);
        if (number <= 0 || !sources.emplace(number, file).second) {
            throw LevelSourceError(file.string(), 1, "the file's name must be a level number of its own");
        }
    }
    return sources;
}

/// Most builds change no level, and comparing is much quicker than a safe write.
void Update(const fs::path& file, const std::string& content) {
    // A file that does not exist yet reads as no value, which differs from any content, even an
    // empty one, so it gets written.
    if (ReadFile(file) != content && !WriteFile(file, content)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

std::string ToJson(const LevelConfig& level) {
    JsonObject json;
    json.Add("level", level.level)
        .Add("gameMode", static_cast<int>(level.gameMode))
        .Add("missionType", static_cast<int>(level.missionType))
        .Add("moves", level.moves)
        .Add("levelGrid", level.levelGrid)
        .Add("setAllStars", level.setAllStars)
        .Add("mistery", level.mistery)
        .Add("isWaterTutorial", level.isWaterTutorial)
        .Add("mission", JsonArray::Of(level.mission, GoalJson));
    // A level without boosters has no such member at all, which a reader can tell from an empty
    // list.
    if (level.booster) {
        json.Add("booster", JsonArray::Of(*level.booster, BoosterJson));
    }
    return json.Text();
}

std::string ToJson(const GridConfig& grid) {
    return JsonObject()
        .Add("items", JsonArray::Of(grid.items, ItemJson))
        .Add("tutorial", JsonArray::Of(grid.tutorial, StepJson))
        .Add("maxcolors", grid.maxcolors)
        .Text();
}

void CompileFolder(const fs::path& sources, const fs::path& share) {
    // The first error ends the run. Levels with lower numbers have been updated by then, and
    // higher ones are untouched.
    for (const auto& [number, file] : SourcesByNumber(sources)) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) {
            throw std::runtime_error("Cannot read " + file.string());
        }
        // Parsing and checking finish before either file is written, so a mistake in a source
        // leaves both of its old files as they were.
        const LevelSource source = LevelSource::Parse(number, *text, file.string());
        Update(share / (LevelConfig::PathOf(number) + ".json"), ToJson(source.level));
        // The path follows the grid number stored in the level, since the level file refers to its
        // grid by that.
        Update(share / (GridConfig::PathOf(source.level.levelGrid) + ".json"), ToJson(source.grid));
    }
}

}  // namespace glintfall::LevelCompiler
