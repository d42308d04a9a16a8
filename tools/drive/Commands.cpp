/*
 * Carries out one text line at a time: RunCommand cuts off the first word, finds it in the
 * Commands table and hands the rest to that entry's function as a Call. The functions add their
 * findings to a shared answer and report trouble by throwing DriveError, which becomes an answer
 * with "ok": false. Other exceptions pass through to the caller. RunScript builds on this for
 * several lines and stops at the first failure.
 */
#include "drive/Commands.h"

#include <charconv>

#include "app/AppServices.h"
#include "base/JsonWriter.h"
#include "base/Text.h"
#include "drive/Board.h"
#include "drive/Samples.h"
#include "drive/Screen.h"
#include "platform/SdlRenderer.h"

namespace glintfall {
namespace {

/// One command being carried out.
struct Call {
    HeadlessGame& game;
    /// All that follows the command's name and one blank.
    std::string_view rest;
    // Holds "ok": true before the command starts. After a DriveError it is dropped with all it
    // gathered, and a new object carries the error.
    JsonObject& answer;

    std::string_view Word(size_t index) const {
        const std::vector<std::string_view> words = Split(rest);
        if (index >= words.size()) {
            throw DriveError("an argument is missing");
        }
        return words[index];
    }

    double Number(size_t index, double lowest = 0) const {
        constexpr double Highest = 1e10;
        const std::string_view word = Word(index);
        double number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word has to be used up, so "3s" is refused. The range is written as a negated
        // "within" so that "nan", which from_chars accepts, fails too.
        if (error != std::errc() || end != word.end() || !(number >= lowest && number <= Highest)) {
            throw DriveError(fmt::format("\"{}\" is not a fitting number", word));
        }
        return number;
    }

    // Only an absent argument takes the fallback; a malformed one still throws.
    double NumberOr(size_t index, double fallback) const {
        return index < Split(rest).size() ? Number(index) : fallback;
    }
};

JsonValue ClassOf(const Popup* popup) {
    return popup ? JsonValue(popup->ClassName()) : nullptr;
}

void RunUntilTopmost(Call call) {
    constexpr double DefaultSeconds = 30;
    const std::string_view className = call.Word(0);
    // Being topmost is not enough: the popup must be at rest and navigation out of its transition,
    // so that the next command does not meet it halfway.
    const auto isTopmost = [&] {
        const MenuNavigationController& navigation = call.game.App().navigation;
        const Popup* const topmost = navigation.Topmost();
        return topmost && topmost->ClassName() == className && topmost->IsAtRest() &&
               !navigation.IsInTransition();
    };
    call.game.RunUntil(isTopmost, call.NumberOr(1, DefaultSeconds), className);
}

void DescribeUi(Call call) {
    JsonObject texts;
    JsonArray overflow;
    for (const ShownText& shown : ShownTexts(call.game)) {
        texts.Add(shown.name, shown.text);
        if (shown.overflows) {
            overflow.Add(shown.name);
        }
    }
    const MenuNavigationController& navigation = call.game.App().navigation;
    const auto nameOf = [](const Button* control) { return control->Name(); };
    call.answer.Add("screen", ClassOf(navigation.CurrentMenuScreen()))
        .Add("popups", JsonArray::Of(navigation.Popups(), ClassOf))
        .Add("overlay",
             ClassOf(navigation.CurrentSheet() ? navigation.CurrentSheet() : navigation.CurrentOverlay()))
        .Add("controls", JsonArray::Of(ReadyControls(call.game.GetScene()), nameOf))
        .Add("texts", texts)
        .Add("overflow", overflow)
        .Add("badges", JsonArray::Of(ShownBadges(call.game)));
}

void PressBack(Call call) {
    call.game.GetScene().PressBackKey();
    call.game.RunFrames(1);
}

// "3,4 3,5" gives the cells 3,4 and 3,5. All words are parsed before the drag, so a bad one leaves
// the board untouched. An empty list is refused by Drag.
void Chain(Call call) {
    std::vector<IntVector2> cells;
    for (const std::string_view word : Split(call.rest)) {
        const size_t comma = word.find(',');
        const std::optional<int> x = ParseInt(word.substr(0, comma));
        // Without a comma, npos + 1 would wrap to 0 and read the same number again, so that "7"
        // would pass as 7,7.
        const std::optional<int> y = comma == word.npos ? std::nullopt : ParseInt(word.substr(comma + 1));
        if (!x || !y) {
            throw DriveError(fmt::format("\"{}\" is not a cell", word));
        }
        cells.push_back({*x, *y});
    }
    DragChain(call.game, cells);
}

void RunBot(Call call) {
    // Far more moves than a level should take, so in effect the bot plays until LetBotPlay sees a
    // result.
    constexpr double UntilAResult = 1e9;
    LetBotPlay(call.game, std::lround(call.NumberOr(0, UntilAResult)));
    call.answer.Add("result", ResultOfLevel(call.game));
}

void GoAway(Call call) {
    // The span is in seconds and may be negative: -3600 sets the calendar back an hour.
    constexpr double FurthestBack = -1e10;
    call.game.GoAway({std::llround(call.Number(0, FurthestBack) * TimeSpan::TicksPerSecond)});
}

void ReadSetting(Call call) {
    // The whole rest is the key, blanks included. A value that is neither a number nor text is
    // answered with null.
    const SettingsStore::Value value = call.game.Store().Get(call.rest);
    const int* const number = std::get_if<int>(&value);
    const std::string* const text = std::get_if<std::string>(&value);
    call.answer.Add("value", number ? JsonValue(*number) : text ? JsonValue(*text) : nullptr);
}

void Shoot(Call call) {
    const SdlRenderer& renderer = call.game.Render();
    // Only saving is guarded, so a file that cannot be written fails the command, while a renderer
    // that cannot start or draw counts as a failure of the game.
    try {
        renderer.SavePng(Trim(call.rest));
    } catch (const std::runtime_error& error) {
        throw DriveError(error.what());
    }
}

void Open(Call call) {
    // Without an argument nothing is opened and the answer just lists what could be.
    if (!Trim(call.rest).empty()) {
        OpenSample(call.game, call.Word(0));
    }
    call.answer.Add("classes", JsonArray::Of(SampleClasses()));
}

struct Command {
    std::string_view name;
    void (*run)(Call);
};

// Lambdas without captures convert to plain function pointers, which lets the table be constexpr.
// "type" gets the rest unsplit, so blanks within the text survive.
constexpr Command Commands[] = {
    {"frames", [](Call call) { call.game.RunFrames(std::lround(call.Number(0))); }},
    {"wait", [](Call call) { call.game.RunSeconds(call.Number(0)); }},
    {"until", RunUntilTopmost},
    {"ui", DescribeUi},
    {"tap", [](Call call) { Tap(call.game, call.Word(0)); }},
    {"type", [](Call call) { Type(call.game, call.rest); }},
    {"back", PressBack},
    {"chain", Chain},
    {"settle", [](Call call) { Settle(call.game); }},
    {"board", [](Call call) { DescribeBoard(call.game, call.answer); }},
    {"bot", RunBot},
    {"away", GoAway},
    {"setting", ReadSetting},
    {"shot", Shoot},
    {"open", Open},
};

}  // namespace

std::string RunCommand(HeadlessGame& game, std::string_view line) {
    const std::string_view name = line.substr(0, line.find(' '));
    // For "frames 10" the rest is "10". For "ui" the name fills the line, and the limit keeps
    // substr from starting beyond its end, which would throw.
    const std::string_view rest = line.substr(std::min(line.size(), name.size() + 1));
    try {
        const auto* const command = std::ranges::find(Commands, name, &Command::name);
        if (command == std::end(Commands)) {
            throw DriveError(fmt::format("no command \"{}\"", name));
        }
        JsonObject answer;
        command->run({game, rest, answer.Add("ok", true)});
        return answer.Text();
    } catch (const DriveError& error) {
        return JsonObject().Add("ok", false).Add("error", error.what()).Text();
    }
}

Json RunScript(HeadlessGame& game, std::string_view script) {
    Json answer;
    // The cut comes before any command is read, so text for "type" cannot hold a ";" or a new line
    // here. A script of nothing but blanks gives a default Json.
    for (const std::string_view line : Split(script, ";\n")) {
        if (const std::string_view command = Trim(line); !command.empty()) {
            answer = Json::Parse(RunCommand(game, command), std::string(command));
            if (!answer["ok"].AsBool()) {
                answer.Fail(answer["error"].AsString() + "\n" + RunCommand(game, "ui"));
            }
        }
    }
    return answer;
}

}  // namespace glintfall
