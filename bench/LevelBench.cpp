// The whole game's frame while the playtest bot plays a full board: systems, tweens, layout and draw list.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/AppServices.h"
#include "base/Log.h"
#include "drive/Board.h"
#include "drive/Samples.h"
#include "platform/SdlRenderer.h"
#include "playtest/Bot.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {
namespace {

/// Seven columns and nine rows, three goals and the booster bar.
constexpr int FullBoardLevel = 23;

class PlayedLevel {
public:
    explicit PlayedLevel(uint64_t seed) : _game({.seed = seed}), _bot(seed) {
        GoToMap(_game);
        _game.App().player.SetCurrentLevel(FullBoardLevel);
        OpenSample(_game, "GameplayScreen");
        Settle(_game);
    }

    /// `runFrame` runs each frame from the lift of a chain until the board is at rest again.
    void Play(const std::function<void(HeadlessGame&)>& runFrame) {
        constexpr int FramesAfterALift = 3;
        const auto& screen = dynamic_cast<GameplayScreen&>(*_game.App().navigation.CurrentMenuScreen());
        while (!screen.Result()) {
            Drag(_game, _bot.ChooseChain(screen.GetContexts()));
            for (int frame = 0; !screen.Result() && (frame < FramesAfterALift || !screen.TakesTouch());
                 ++frame) {
                runFrame(_game);
            }
            Settle(_game);
        }
    }

private:
    HeadlessGame _game;
    Bot _bot;
};

void LevelFrames(benchmark::State& state) {
    Log::Redirect([](Log::Level, std::string_view) {});
    std::vector<double> milliseconds;
    DrawList list;
    uint64_t seed = 0;
    for (auto _ : state) {
        PlayedLevel(++seed).Play([&](HeadlessGame& game) {
            const auto start = std::chrono::steady_clock::now();
            game.RunFrames(1);
            game.GetScene().Draw(list);
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            milliseconds.push_back(took.count());
        });
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(LevelFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

void LevelTextureSwitches(benchmark::State& state) {
    int most = 0;
    for (auto _ : state) {
        PlayedLevel(1).Play(
            [&](HeadlessGame& game) { most = std::max(most, game.Render().Stats().textureSwitches); });
    }
    state.counters["most_switches"] = most;
}
BENCHMARK(LevelTextureSwitches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintfall
