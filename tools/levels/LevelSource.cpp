/*
 * Parses the text of one level source and refuses levels that could not be shown or won.
 * SourceReader goes through the lines once: settings come first, a blank line opens the board, and
 * the rows after it are collected as they stand. Only then is the board parsed and measured
 * against colours, goals and tutorial steps, since these may be given in any order. The line of
 * each setting, step and row is remembered, so that a late check can still point at the right
 * place. The first mistake throws LevelSourceError.
 */
#include "levels/LevelSource.h"

#include <algorithm>
#include <map>
#include <span>

#include "base/Text.h"
#include "board/GameBoardLogic.h"
#include "board/Missions.h"
#include "board/notation/PictureToGrid.h"
#include "levels/GoalSupply.h"

namespace glintfall {
namespace {

using Words = std::span<const std::string_view>;

/// In the order of GridItemColor.
constexpr std::string_view ColorNames[] = {"red", "yellow", "green", "purple", "darkgreen"};

// What a tutorial step may promise after the word gives, in the words of the source.
const std::map<std::string_view, FieldContentType> Gifts = {
    {"row", FieldContentType::LineDestroyerH},
    {"column", FieldContentType::LineDestroyerV},
    {"balloon", FieldContentType::NeighbourDestroyer}};

// Reads a single source and is then done: the fields fill up line by line and are never reset.
class SourceReader {
public:
    // The grid takes the level's own number, so each level has a grid to itself.
    SourceReader(int number, std::string_view file) : _file(file) {
        _level.level = number;
        _level.levelGrid = number;
        if (number >= LevelSource::FirstLevelWithBoosters) {
            _level.booster = {{"hammer"}, {"shark"}, {"snake"}, {"shuffle"}};
        }
    }

    LevelSource Read(std::string_view text) {
        while (!text.empty()) {
            // The last line may lack its line break. For "cd", find gives npos, so end becomes 2,
            // and the removal below is cut from 3 to 2 characters.
            const size_t end = std::min(text.find('\n'), text.size());
            // Counted before the line is read, so that errors use numbers from 1 and blank lines
            // and remarks are included.
            ++_line;
            ReadLine(Trim(text.substr(0, end)));
            text.remove_prefix(std::min(end + 1, text.size()));
        }
        // Comes before the board is parsed, because the checks below rely on a colour count, a
        // goal and at least one row.
        CheckNothingIsMissing();
        try {
            const BoardPicture board = BoardPicture::Parse(_rows);
            GridConfig grid = ToGridConfig(board, _colors);
            CheckBoard(board);
            CheckGoals(board);
            CheckSteps(board);
            grid.tutorial = _steps;
            return {_level, grid};
        } catch (const NotationError& error) {
            // The notation knows just the cell. Its y is the index of a row, and _rowLines turns
            // that into a line of the file.
            FailAt(_rowLines.at(error.Cell().y), error.what());
        }
    }

private:
    void ReadLine(std::string_view line) {
        if (line.empty()) {
            // Blank lines at the top do nothing. The first one after a claimed setting opens the
            // board, and later ones between rows are skipped. Step lines claim nothing, so they
            // alone do not open it.
            _inBoard = !_settingLines.empty();
        } else if (line.starts_with('#')) {
            return;
        } else if (_inBoard) {
            _rows.emplace_back(line);
            // Rows need not be on consecutive lines, as blank lines and remarks may stand between
            // them, so each row's line is kept.
            _rowLines.push_back(_line);
        } else {
            const std::vector<std::string_view> words = Split(line);
            // The line is trimmed and not empty, so there is a first word. The views point into
            // the source text, not into the vector that ends here.
            ReadSetting(words.front(), Words(words).subspan(1));
        }
    }

    void ReadSetting(std::string_view key, Words values) {
        if (key == "moves" || key == "seconds") {
            // Both keys claim the same name, so a level has either moves or seconds. The amount
            // goes into the moves field in both cases.
            Claim("limit");
            _level.gameMode = key == "moves" ? GameMode::MovesLevel : GameMode::TimeLevel;
            _level.moves = OneNumber(values);
        } else if (key == "goals" || key == "hidden") {
            Claim("goal");
            // Must be known before CheckGoals, which is stricter with hidden goals.
            _level.mistery = key == "hidden" ? 1 : 0;
            ReadGoals(values);
        } else if (key == "points") {
            // Shares its claim with goals and hidden: a level for points cannot have other goals
            // too.
            Claim("goal");
            _level.missionType = MissionType::Points;
            _level.mission = {{.amount = OneNumber(values), .type = "points"}};
        } else if (key == "colors") {
            Claim("colors");
            _colors = OneNumber(values);
            Require(_colors <= ColorCount, "there are only five colours");
        } else if (key == "stars") {
            Claim("stars");
            _level.setAllStars = OneNumber(values);
        } else if (key == "step") {
            // Claims nothing, so a level may have several steps; they keep the order of the
            // source.
            ReadStep(values);
        } else {
            Fail(fmt::format("'{}' is no setting (a blank line comes before the board)", key));
        }
    }

    /// "box 12 red 30"
    void ReadGoals(Words words) {
        // With an even count, words[1] in the loop below is there in every round.
        Require(!words.empty() && words.size() % 2 == 0, "expected pairs of a goal and its amount");
        Require(std::ssize(words) / 2 <= LevelSource::MaxGoals,
                "the mission panel has no room for so many goals");
        for (; !words.empty(); words = words.subspan(2)) {
            MissionItemConfig goal{.amount = Number(words[1]), .type = std::string(words[0])};
            // The position in ColorNames is the colour's value: purple is found at 3. A colour
            // name skips the keyword test, and the goal keeps the name as its type as well.
            if (const auto* color = std::ranges::find(ColorNames, words[0]); color != std::end(ColorNames)) {
                goal.color = static_cast<GridItemColor>(color - ColorNames);
            } else {
                Require(Missions::IsKeyword(goal.type), fmt::format("'{}' is no goal", goal.type));
            }
            // Compares the type alone, so "box 3 box 5" is refused although the amounts differ.
            Require(std::ranges::count(_level.mission, goal.type, &MissionItemConfig::type) == 0,
                    "only the first of two goals of a kind would ever count");
            _level.mission.push_back(goal);
        }
    }

    /// "term", or "term 1,2 2,2 3,2", or "term 1,2 2,2 3,2 gives balloon 3,4"
    void ReadStep(Words words) {
        Require(!words.empty(), "a step needs the term of its hint");
        TutorialStep step{.text = std::string(words.front())};
        // Takes cells up to gives or the end. For "term 1,2 2,2 3,2 gives balloon 3,4" three cells
        // are read, and gives, balloon and 3,4 remain, the three words that the next check
        // expects.
        for (words = words.subspan(1); !words.empty() && words.front() != "gives"; words = words.subspan(1)) {
            step.fieldsToSelect.push_back(Cell(words.front()));
        }
        if (!words.empty()) {
            Require(words.size() == 3 && Gifts.contains(words[1]),
                    "expected 'gives', then row, column or balloon, then a cell");
            step.result.push_back({Gifts.at(words[1]), Cell(words[2])});
        }
        // A step without cells is a mere hint: no hand, and no chain is demanded.
        step.showHand = step.allFieldsToSelectRequired = !step.fieldsToSelect.empty();
        _steps.push_back(step);
        // Pushed together with the step, so that both vectors share an index.
        _stepLines.push_back(_line);
    }

    void CheckNothingIsMissing() const {
        for (const std::string_view setting : {"limit", "goal", "colors", "stars"}) {
            // Require reports the current line, which by now is the last one of the source.
            Require(_settingLines.contains(setting),
                    fmt::format("the level's {} setting is missing", setting));
        }
        Require(!_rows.empty(), "the level has no board");
    }

    void CheckBoard(const BoardPicture& board) const {
        if (board.Columns() > LevelSource::MaxColumns || board.Rows() > LevelSource::MaxRows) {
            // A board that is too large has no single wrong cell, so the error points at its last
            // row.
            FailAt(_rowLines.back(), fmt::format("the screen holds at most {} columns and {} rows",
                                                 LevelSource::MaxColumns, LevelSource::MaxRows));
        }
        for (const IntVector2 cell : board.Cells()) {
            if (static_cast<int>(board[cell].color) >= _colors) {
                // Thrown as a NotationError so that Read finds the line from the cell, as it does
                // for mistakes in the notation.
                throw NotationError(cell, board[cell].ToText(), "this colour is not in play");
            }
        }
    }

    void CheckGoals(const BoardPicture& board) const {
        // Points are not taken from the board, so there is no supply to compare.
        if (_level.missionType == MissionType::Points) {
            return;
        }
        for (const MissionItemConfig& goal : _level.mission) {
            // Among hidden goals just the first counts from the start; comparing addresses finds
            // it, which works because the loop takes references. "hidden box 3 red 30" can pass,
            // as red is endless. With red first, the boxes could be gone before their goal shows,
            // and the level is refused.
            const bool counted = _level.mistery == 0 || &goal == &_level.mission.front();
            const GoalSupply supply = GoalSupply::Of(goal, board, _colors, _level.mistery > 0);
            if (supply.endless) {
                continue;
            }
            // An amount equal to the supply is allowed, which means that the player needs every
            // one.
            if (goal.amount > supply.onBoard) {
                FailAt(_settingLines.at("goal"),
                       fmt::format("the board yields only {} of '{}'", supply.onBoard, goal.type));
            }
            if (!counted) {
                FailAt(_settingLines.at("goal"),
                       fmt::format("'{}' could be used up while its goal is still hidden", goal.type));
            }
        }
    }

    void CheckSteps(const BoardPicture& board) const {
        // The bounds are tested first, because the board may be indexed only with a cell it
        // contains.
        const auto isField = [&](IntVector2 cell) { return board.Contains(cell) && !board[cell].hole; };
        const auto apart = [](IntVector2 a, IntVector2 b) { return !GameBoardLogic::AreNeighbours(a, b); };
        for (size_t index = 0; index < _steps.size(); ++index) {
            const TutorialStep& step = _steps[index];
            if (!std::ranges::all_of(step.fieldsToSelect, isField) ||
                !std::ranges::all_of(step.result, isField, &TutorialResult::position)) {
                FailAt(_stepLines[index], "a cell of this step is not on the board");
            }
            // Looks for the first pair in a row that does not touch. A chain of one cell, or none,
            // has no pair and passes.
            if (std::ranges::adjacent_find(step.fieldsToSelect, apart) != step.fieldsToSelect.end()) {
                FailAt(_stepLines[index], "each cell of a chain must touch the one before");
            }
        }
    }

    void Claim(std::string_view setting) {
        // A second emplace leaves the first line in place and reports failure. Claiming happens
        // before the values are read, so a repeated setting is reported as such even if its values
        // are wrong too.
        Require(_settingLines.emplace(setting, _line).second,
                fmt::format("the level's {} setting is given twice", setting));
    }

    int OneNumber(Words words) const {
        Require(words.size() == 1, "expected one number");
        return Number(words.front());
    }

    int Number(std::string_view word) const {
        // A word that does not parse becomes 0, and so fails the same test as a real 0.
        const int number = ParseInt(word).value_or(0);
        Require(number > 0, fmt::format("'{}' is no number above 0", word));
        return number;
    }

    IntVector2 Cell(std::string_view word) const {
        const std::vector<std::string_view> parts = Split(word, ",");
        // Checks the form alone. Whether the cell is on the board has to wait for CheckSteps, as
        // the rows come after the steps.
        Require(parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]),
                fmt::format("'{}' is no cell such as 2,5", word));
        return {*ParseInt(parts[0]), *ParseInt(parts[1])};
    }

    // The reason is put together before the condition is looked at, so it must not use anything
    // that the condition guards.
    void Require(bool condition, std::string_view reason) const {
        if (!condition) {
            Fail(reason);
        }
    }

    [[noreturn]] void Fail(std::string_view reason) const { FailAt(_line, reason); }
    [[noreturn]] void FailAt(int line, std::string_view reason) const {
        throw LevelSourceError(_file, line, reason);
    }

    // A view, so the caller's string must outlive the reader. The error copies the name into its
    // message.
    std::string_view _file;
    int _line = 0;
    bool _inBoard = false;

    LevelConfig _level;
    int _colors = 0;
    std::vector<TutorialStep> _steps;
    std::vector<std::string> _rows;

    // From the claimed name, such as limit or goal, to the line that gave it. The keys are views
    // of literals, so they stay valid.
    std::map<std::string_view, int> _settingLines;
    std::vector<int> _stepLines;
    // Has one entry for each row, at the same index.
    std::vector<int> _rowLines;
};

}  // namespace

// Puts file and line in front, as in "7.level:12: expected one number".
LevelSourceError::LevelSourceError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

LevelSource LevelSource::Parse(int number, std::string_view text, std::string_view file) {
    return SourceReader(number, file).Read(text);
}

}  // namespace glintfall
