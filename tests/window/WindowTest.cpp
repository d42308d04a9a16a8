// The real program in a real window, worked with xdotool. A headless game of the same size rehearses each
// step, and so tells where to press and what the window should come to look like. Beside it, the renderer
// draws the rehearsal's frames into a window of this process. This alone runs in real time.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "base/Text.h"
#include "drive/Board.h"
#include "drive/Screen.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "platform/SdlWindow.h"
#include "support/e2e/DriveTest.h"
#include "support/window/Desktop.h"

namespace glintfall {
namespace {

using namespace std::chrono_literals;
using Cell = std::pair<int, int>;
/// 'r', 'y' or 'g' for each cell whose drop can be made out.
using Drops = std::map<Cell, char>;

/// The drops of the rehearsal's board, each by the letter that the window's colour is read as.
Drops DropsOn(const Json& board) {
    const std::map<std::string, char> letters = {{"Red", 'r'}, {"Yellow", 'y'}, {"LightGreen", 'g'}};
    Drops drops;
    for (const Json& entity : board["entities"].Items()) {
        if (const auto letter = letters.find(entity["selectable"].StringOr("")); letter != letters.end()) {
            drops[{entity["x"].AsInt(), entity["y"].AsInt()}] = letter->second;
        }
    }
    return drops;
}

/// The drive's command for that chain.
std::string ChainCommand(const std::vector<Cell>& chain) {
    std::string command = "chain";
    for (const auto& [x, y] : chain) {
        command += fmt::format(" {},{}", x, y);
    }
    return command;
}

/// Extends `chain` in every way, up to a length that is plenty, and keeps the longest in `best`.
void Extend(const Drops& drops, std::vector<Cell> chain, std::vector<Cell>& best) {
    constexpr size_t Plenty = 7;
    if (chain.size() > best.size()) {
        best = chain;
    }
    for (const auto& [cell, color] : drops) {
        const Cell last = chain.back();
        if (best.size() < Plenty && color == drops.at(last) && std::abs(cell.first - last.first) <= 1 &&
            std::abs(cell.second - last.second) <= 1 && std::ranges::count(chain, cell) == 0) {
            chain.push_back(cell);
            Extend(drops, chain, best);
            chain.pop_back();
        }
    }
}

/// A long chain of the first of `colors` that has one.
std::vector<Cell> FindChain(const Drops& drops, std::string_view colors) {
    for (const char wanted : colors) {
        std::vector<Cell> best;
        for (const auto& [cell, color] : drops) {
            if (color == wanted) {
                Extend(drops, {cell}, best);
            }
        }
        if (best.size() >= 3) {
            return best;
        }
    }
    return {};
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(100ms);
    }
    return true;
}

/// SDL takes the renderer that SDL_RENDER_DRIVER names, and quietly another if that one cannot start.
void ExpectTheRendererAskedFor(const std::string& log) {
    if (const char* wanted = std::getenv("SDL_RENDER_DRIVER")) {
        std::smatch found;
        const bool named = std::regex_search(log, found, std::regex("Drawing with SDL's (\\S+) renderer"));
        EXPECT_EQ(named ? found[1].str() : "", wanted);
    }
}

/// Its id, once it is shown.
std::string GameWindow(const Desktop& desktop) {
    return std::string(Trim(desktop.Do("search --sync --onlyvisible --name Glintfall")));
}

class Window : public DriveTest {
protected:
    static constexpr int Width = 800;
    static constexpr int Height = 740;
    /// Of the game and its rehearsal. On it the test's way of playing wins the first level with 9 of its 15
    /// moves to spare; on about one seed in 1,300 it loses.
    static constexpr uint64_t Seed = 3690;

    void SetUp() override {
        const std::string id = GameWindow(desktop);
        const Vec2 size = desktop.Place(id).Size();
        EXPECT_LE(size.y, Desktop::Height);
        EXPECT_LT(size.x, size.y);
        // An OpenGL renderer has SDL make the window anew, which forgets what was set on it before.
        EXPECT_THAT(desktop.Property(id, "WM_NORMAL_HINTS"), testing::HasSubstr("minimum size"));
        ExpectTheRendererAskedFor(GameLog());
        EXPECT_THAT(GameLog(), testing::HasSubstr(fmt::format("Random seed: {}\n", Seed)));

        desktop.Do(
            fmt::format("windowmove {0} 0 0 windowsize {0} {1} {2} windowfocus {0}", id, Width, Height));
        options.size = fmt::format("{}x{}", Width, Height);
        options.seed = Seed;
    }

    void TearDown() override {
        if (HasFailure()) {
            std::cerr << "The game's log:\n" << GameLog();
        }
    }

    std::string GameLog() const { return ReadFile(gameLog).value_or(""); }

    /// Whether nearly all of that area, in pixels, looks in the window as it does in the rehearsal.
    bool Resembles(const SdlRenderer& rehearsal, Rect area) const {
        constexpr int Samples = 30;
        int alike = 0;
        for (int i = 0; i < Samples * Samples; ++i) {
            const int row = i / Samples;
            const Vec2 at = area.At(Vec2{static_cast<float>(i % Samples), static_cast<float>(row)} / Samples);
            const Color a = rehearsal.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
            const Color b = desktop.PixelAt(static_cast<int>(at.x), static_cast<int>(at.y));
            alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.25f;
        }
        return alike > Samples * Samples * 9 / 10;
    }

    /// Waits until the window has caught up with the rehearsal, in the portrait area and in `detail`.
    void AwaitLook(std::string_view what, std::optional<Rect> detail = {}) {
        const SdlRenderer& rehearsal = Game().Render();
        const Rect portrait = Rect::Around(Vec2{Width, Height} / 2, {Height / 2.f, Height});
        int timesAlike = 0;  // a popup wires its buttons only a moment after it looks to be at rest
        const auto caughtUp = [&] {
            desktop.Look();
            const bool alike =
                Resembles(rehearsal, portrait) && Resembles(rehearsal, detail.value_or(portrait));
            timesAlike = alike ? timesAlike + 1 : 0;
            return timesAlike == 10;
        };
        if (!Eventually(caughtUp)) {
            throw std::runtime_error(fmt::format("the window never showed {}", what));
        }
    }

    void Click(std::string_view name) {
        Run("wait 3");
        const std::vector<Button*> controls = ReadyControls(Game().GetScene());
        const auto found = std::ranges::find(controls, name, &Node::Name);
        ASSERT_NE(found, controls.end()) << name;
        const Vec2 pixel = Game().GetScene().ToScreen((*found)->WorldRect().Center());
        const Vec2 besideCaption = Game().GetScene().ToScreen((*found)->WorldRect().At({0.2f, 0.5f}));
        AwaitLook(name, Rect::Around(besideCaption, {4, 4}));
        desktop.Do(fmt::format("mousemove {:.0f} {:.0f} click 1", pixel.x, pixel.y));
        Tap(Game(), **found);
    }

    void PressEscapeOn(std::string_view className) {
        Run(fmt::format("until {}; wait 1", className));
        AwaitLook(className);
        desktop.Do("key Escape");
        Run("back");
    }

    void Drag(const std::vector<Cell>& chain) {
        std::string command;
        for (const auto& [x, y] : chain) {
            const Vec2 pixel = PixelOfCell(Game(), {x, y});
            command += fmt::format("mousemove {:.0f} {:.0f} {} sleep 0.03 ", pixel.x, pixel.y,
                                   command.empty() ? "mousedown 1" : "");
        }
        desktop.Do(command + "mouseup 1");
    }

    /// The colour that most of the bright pixels around the cell's middle have.
    char DropAt(Cell cell) {
        const Vec2 middle = PixelOfCell(Game(), {cell.first, cell.second});
        std::string votes;
        for (int dy = -8; dy <= 8; ++dy) {
            const Color c = desktop.PixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y) + dy);
            if (std::max(c.r, c.g) > c.b + 0.25f) {
                votes += c.g > c.r ? 'g' : c.g < 0.55f * c.r ? 'r' : 'y';
            }
        }
        std::ranges::sort(votes);
        return votes.size() < 4 ? '?' : votes[votes.size() / 2];
    }

    /// Waits until the game logs that its board takes that move. Throws if it never does.
    void AwaitReadyFor(int move) {
        const std::string line = fmt::format("The board is ready for move {}\n", move);
        if (!Eventually([&] { return GameLog().find(line) != std::string::npos; })) {
            throw std::runtime_error(
                fmt::format("the game's board never became ready for move {} on seed {}", move, Seed));
        }
    }

    /// Whether the window comes to show `drops`: every drop that can be made out there is the one in `drops`,
    /// and at least half can be made out (a hint or a flash hides some).
    bool WindowShows(const Drops& drops) {
        return Eventually([&] {
            desktop.Look();
            size_t alike = 0;
            for (const auto& [cell, color] : drops) {
                const char seen = DropAt(cell);
                if (seen != '?' && seen != color) {
                    return false;
                }
                alike += seen == color;
            }
            return 2 * alike >= drops.size();
        });
    }

    /// The level's result in the game, once it has one.
    std::optional<std::string> ResultInTheGame() const {
        std::optional<std::string> result;
        Eventually([&] {
            const std::string events = ReadFile(data.Path() / "analytics.jsonl").value_or("");
            for (const char* status : {"Complete", "Fail"}) {
                if (events.find(fmt::format("\"status\":\"{}\"", status)) != std::string::npos) {
                    result = status;
                }
            }
            return result.has_value();
        });
        return result;
    }

    TemporaryFolder data;
    const std::filesystem::path gameLog = data.Path() / "log.txt";
    Desktop desktop;
    ChildProcess program{{ChildProcess::Built("glintfall"), "--data-dir", data.Path(), "--lang", "en",
                          "--seed", std::to_string(Seed)},
                         {desktop.DisplayEntry(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"},
                         gameLog};
};

TEST_F(Window, DialogsStackAndCloseAndTheBackKeyOnTheMapQuits) {
    Click("startButton");
    PressEscapeOn("MissionInfoPopup");
    Click("livesShopButton");
    Click("refillAllButton");
    Run("until GeneralMessagePopup");
    Click("okayButton");
    PressEscapeOn("LivesShopPopup");
    PressEscapeOn("MapScreen");
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(Window, ANewPlayerWinsTheFirstLevelAndKeepsTheProgress) {
    Click("startButton");
    Click("startMissionButton");
    Run("until GameplayScreen; settle; wait 0.3");
    AwaitLook("the tutorial");

    // The tutorial's two chains; then the goals are red and yellow, taken in turn. The rehearsal, dealt the
    // same drops, makes each move too, and so tells which drops the window should come to show.
    const std::vector<std::vector<Cell>> tutorial = {{{1, 1}, {2, 1}, {3, 1}},
                                                     {{0, 3}, {1, 4}, {2, 3}, {3, 4}}};
    Json board = Run("board");
    int moves = 0;
    for (; board["result"].IsNull(); ++moves) {
        ASSERT_EQ(board["moves"].AsInt(), moves) << "The rehearsal's chain made no move";
        AwaitReadyFor(moves + 1);
        const Drops drops = DropsOn(board);
        ASSERT_TRUE(WindowShows(drops))
            << "The window's board is not the rehearsal's before move " << moves + 1 << " on seed " << Seed;
        const std::vector<Cell> chain =
            moves < std::ssize(tutorial) ? tutorial[moves] : FindChain(drops, moves % 2 == 0 ? "ryg" : "yrg");
        ASSERT_FALSE(chain.empty()) << "No chain for move " << moves + 1 << " on seed " << Seed;
        Drag(chain);
        board = Run(ChainCommand(chain) + "; settle; board");
    }
    const std::string lost = fmt::format("Level 1 was lost on seed {} after {} moves", Seed, moves);
    ASSERT_EQ(board["result"].AsString(), "Won") << lost << " in the rehearsal";
    ASSERT_EQ(ResultInTheGame(), "Complete") << lost << " in the window";
    ASSERT_EQ(program.Stop(), 0);

    Quit();
    options.dataFolder = data.Path();
    EXPECT_EQ(GetPlayer().CurrentLevel(), 2);
    EXPECT_EQ(GetPlayer().Lives(), 5);
}

/// The game's renderer on a window of this process, whichever renderer SDL gives it, beside the off-screen
/// one that draws for every other test.
class WindowPixels : public DriveTest {
protected:
    static constexpr int Width = 400;
    static constexpr int Height = 710;

    WindowPixels() {
        options.size = fmt::format("{}x{}", Width, Height);
        const char* before = std::getenv("DISPLAY");
        _displayBefore = before ? std::optional<std::string>(before) : std::nullopt;
        setenv("DISPLAY", desktop.DisplayEntry().substr(std::string_view("DISPLAY=").size()).c_str(), 1);
    }
    ~WindowPixels() override {
        _displayBefore ? setenv("DISPLAY", _displayBefore->c_str(), 1) : unsetenv("DISPLAY");
    }

    /// Draws the game's frame in the window, and waits until the window shows it as the off-screen renderer
    /// does. Returns how many pixels still differed.
    int PixelsUnlikeOffScreen(SdlRenderer& renderer, Rect window) {
        // The off-screen renderer blends with SDL's software blitter, which rounds down: where translucent
        // layers are stacked, it comes out a few levels darker than OpenGL.
        constexpr float Rounding = 10.0f / 255;
        DrawList frame;
        Game().GetScene().Draw(frame);
        renderer.Draw(frame);
        const SdlRenderer& offScreen = Game().Render();
        int unlike = 0;
        Eventually([&] {
            desktop.Look();
            unlike = 0;
            for (int y = 0; y < Height; ++y) {
                for (int x = 0; x < Width; ++x) {
                    const Color a = offScreen.PixelAt(x, y);
                    const Color b = desktop.PixelAt(int(window.min.x) + x, int(window.min.y) + y);
                    unlike +=
                        std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > Rounding;
                }
            }
            return unlike == 0;
        });
        return unlike;
    }

    Desktop desktop;
    Resources resources;
    SdlFonts fonts;

private:
    std::optional<std::string> _displayBefore;
};

TEST_F(WindowPixels, AreThoseThatTheOffScreenRendererDraws) {
    SdlWindow window(resources, Vec2{Width, Height});
    SdlRenderer renderer(resources, fonts, window);
    ExpectTheRendererAskedFor(fmt::format("{}", fmt::join(log.Lines(), "\n")));
    const Rect place = desktop.Place(GameWindow(desktop));
    // Rays and confetti turn among other pictures on their page.
    for (const std::string_view popup : {"LivesShopPopup", "EraScrollPopup"}) {
        Run(fmt::format("open {}; wait 0.5", popup));
        EXPECT_EQ(PixelsUnlikeOffScreen(renderer, place), 0) << popup;
        Run("back; wait 1");
    }
}

}  // namespace
}  // namespace glintfall
