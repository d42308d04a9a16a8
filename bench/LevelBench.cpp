// The whole game's frame while the playtest bot plays a full board: systems, tweens, layout and draw list.
#include <benchmark/benchmark.h>

#include "FrameTimes.h"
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
            milliseconds.push_back(MillisecondsOf([&] {
                game.RunFrames(1);
                game.GetScene().Draw(list);
            }));
        });
    }
    Report(state, "ms", milliseconds);
}
BENCHMARK(LevelFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

void LevelDrawing(benchmark::State& state) {
    std::vector<double> milliseconds;
    std::vector<double> switches;
    for (auto _ : state) {
        PlayedLevel(1).Play([&](HeadlessGame& game) {
            game.RunFrames(1);
            milliseconds.push_back(
                MillisecondsOf([&] { switches.push_back(game.Render().Stats().textureSwitches); }));
        });
    }
    Report(state, "ms", milliseconds);
    Report(state, "switches", switches);
}
BENCHMARK(LevelDrawing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintfall
