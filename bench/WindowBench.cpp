// The real program on a virtual X screen, beside the bare SDL program.
#include <chrono>
#include <map>
#include <thread>

#include "BareBoard.h"
#include "FrameTimes.h"
#include "Playing.h"
#include "platform/SystemClock.h"
#include "support/window/Desktop.h"

namespace glintfall {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int DesktopHeight = 1200;

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

/// A program from its start until it has shown a picture, and what the system knows about it.
class ShownProgram {
public:
    // Starts the program and returns only when the middle of the desktop is no longer black, so
    // the other methods can count on a picture having been shown. If that takes longer than
    // Patience, the throw leaves no object behind.
    ShownProgram(Desktop& desktop, std::vector<std::string> arguments)
        : _process(std::move(arguments),
                   {desktop.DisplayEntry(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}) {
        constexpr double Patience = 30;
        // Each test follows a fresh look. The time found can be late by one sleep of 2 ms plus one
        // look.
        for (desktop.Look(); IsBlank(desktop); desktop.Look()) {
            if (SecondsSince(_start) > Patience) {
                throw std::runtime_error("The window stayed empty");
            }
            std::this_thread::sleep_for(2ms);
        }
        _secondsToFirstFrame = SecondsSince(_start);
    }

    double SecondsToFirstFrame() const { return _secondsToFirstFrame; }
    // The kernel counts in units of 1024 bytes, the benchmark in millions of bytes: 50000 kB
    // become 51.2 MB.
    double ResidentMegabytes() const { return Field("status", "VmRSS:") * 1024 / 1e6; }
    double MostResidentMegabytes() const { return Field("status", "VmHWM:") * 1024 / 1e6; }
    /// By the main thread, which cannot draw without writing to the X server.
    double BytesWritten() const { return Field(fmt::format("task/{}/io", _process.Pid()), "wchar:"); }

    /// Of all its threads.
    double ProcessorSeconds() const {
        clockid_t clock{};
        timespec used{};
        clock_getcpuclockid(_process.Pid(), &clock);
        clock_gettime(clock, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
    }

private:
    static bool IsBlank(const Desktop& desktop) {
        return desktop.PixelAt(Desktop::Width / 2, DesktopHeight / 2) == Color{0, 0, 0, 1};
    }

    double Field(std::string_view file, std::string_view name) const {
        // std::stod skips the blanks after the name and stops at the unit, so "VmRSS:   51200 kB"
        // yields 51200. These files exist only while the process does, so figures must be read
        // before the object goes.
        const std::string text = ReadFile(fmt::format("/proc/{}/{}", _process.Pid(), file)).value();
        return std::stod(text.substr(text.find(name) + name.size()));
    }

    // Declared before _process, because members are initialised in this order and the launch
    // itself belongs to the time measured.
    Steady::time_point _start = Steady::now();
    ChildProcess _process;
    double _secondsToFirstFrame = 0;
};

std::vector<std::string> GameOn(const TemporaryFolder& data) {
    return {ChildProcess::Built("glintfall"),
            "--data-dir",
            data.Path(),
            "--lang",
            "en",
            "--size",
            fmt::format("{}x{}", BareBoard::Width, BareBoard::Height)};
}

std::vector<std::string> BareProgram() {
    return {ChildProcess::Built("bench_bare_window"), Resources::ShippedFolder()};
}

/// Each time a first start, which also makes the databases.
void StartUp(benchmark::State& state) {
    Desktop desktop(DesktopHeight);
    // Outside the loop, so that each name gathers one value per round, nine in all, before the
    // medians are taken.
    std::map<std::string, std::vector<double>> figures;
    const auto start = [&](const std::string& name, std::vector<std::string> arguments) {
        // A window still showing would make the middle pixel bright at once, and the next start
        // would seem to take no time.
        std::this_thread::sleep_for(200ms);  // for the window before it to go
        const ShownProgram program(desktop, std::move(arguments));
        figures[name + "_s"].push_back(program.SecondsToFirstFrame());
        figures[name + "_cpu_s"].push_back(program.ProcessorSeconds());
        figures[name + "_MB"].push_back(program.ResidentMegabytes());
    };
    for (auto _ : state) {
        const TemporaryFolder data;
        start("game", GameOn(data));
        start("bare", BareProgram());
    }
    for (const auto& [name, values] : figures) {
        state.counters[name] = Median(values);
    }
}
BENCHMARK(StartUp)->Iterations(9)->Unit(benchmark::kMillisecond);

DriveOptions TodayOn(const TemporaryFolder& data) {
    return {.dataFolder = data.Path(), .now = SystemClock().Now().ToIso()};
}

/// Leaves in `data` a player whose next level is the full board. Returns the xdotool commands that lead there
/// from the start screen, as a game on a copy of the data finds them.
std::vector<std::string> PrepareTheWayToTheBoard(const TemporaryFolder& data, const std::string& window) {
    PrepareFullBoard(TodayOn(data));
    // The rehearsal taps its way through the screens and may change what it runs on, so it gets a
    // copy and `data` stays as prepared for the real game.
    const TemporaryFolder copy;
    std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    HeadlessGame rehearsal(TodayOn(copy));
    std::vector<std::string> commands;
    for (const std::string_view name : {"startButton", "playButton", "startMissionButton"}) {
        constexpr int MostPopups = 10;
        for (int popup = 0; popup < MostPopups; ++popup) {
            // Matches the "sleep 3" in both commands below, so that the window gets as long to
            // settle as the rehearsal had.
            rehearsal.RunSeconds(3);
            const std::vector<Button*> controls = ReadyControls(rehearsal.GetScene());
            if (const auto found = std::ranges::find(controls, name, &Node::Name); found != controls.end()) {
                const Vec2 pixel = rehearsal.GetScene().ToScreen((*found)->WorldRect().Center());
                commands.push_back(
                    fmt::format("{} sleep 3 mousemove --window %1 {:.0f} {:.0f} click --window 0 1", window,
                                pixel.x, pixel.y));
                Tap(rehearsal, **found);
                break;
            }
            // The button is not ready yet, so Escape goes to the window and "back" to the
            // rehearsal. The two must take the same steps, or later clicks would land elsewhere.
            commands.emplace_back("sleep 3 key Escape");
            RunScript(rehearsal, "back");
        }
    }
    return commands;
}

void BoardInItsWindow(benchmark::State& state) {
    constexpr std::chrono::seconds Watched = 15s;
    const std::string window = "search --name Glintfall";
    SilenceLog();
    Desktop desktop(DesktopHeight);
    for (auto _ : state) {
        // The temporary lives to the end of the statement, so the bare program is still running
        // when its memory is read.
        state.counters["bare_MB"] = ShownProgram(desktop, BareProgram()).ResidentMegabytes();

        const TemporaryFolder data;
        const std::vector<std::string> way = PrepareTheWayToTheBoard(data, window);
        const ShownProgram game(desktop, GameOn(data));
        // The Escape keys among the commands name no window and go to the one with the focus.
        desktop.Do(window + " windowfocus");
        for (const std::string& command : way) {
            desktop.Do(command);
        }
        std::this_thread::sleep_for(6s);
        if (ReadFile(data.Path() / "analytics.jsonl").value_or("").find("Start") == std::string::npos) {
            state.SkipWithError("The level did not start");
        }

        const double processorSeconds = game.ProcessorSeconds();
        std::this_thread::sleep_for(Watched);
        // Processor time used over the time watched: 0.3 s in 15 s are 2 percent. Several busy
        // threads could pass 100.
        state.counters["rest_percent"] = (game.ProcessorSeconds() - processorSeconds) / Watched.count() * 100;
        state.counters["game_MB"] = game.ResidentMegabytes();
        state.counters["most_game_MB"] = game.MostResidentMegabytes();

        // With the pause popup on its way in, there would be something to draw.
        const double shownBytes = game.BytesWritten();
        desktop.Do("key Escape sleep 0.1 " + window + " windowunmap sleep 0.1");
        // Escape sets the popup moving, and then the window is hidden. The count must have risen
        // in between, or a zero in the next counter would prove nothing.
        const double hiddenBytes = game.BytesWritten();
        if (hiddenBytes == shownBytes) {
            state.SkipWithError("Drawing leaves no trace here");
        }
        std::this_thread::sleep_for(3s);
        state.counters["minimised_bytes"] = game.BytesWritten() - hiddenBytes;
    }
}
BENCHMARK(BoardInItsWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glintfall
