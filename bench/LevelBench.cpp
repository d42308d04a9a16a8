// The whole game's frame on a full board that the playtest bot plays.
#include <chrono>

#include <benchmark/benchmark.h>

#include "BareBoard.h"
#include "FrameTimes.h"
#include "Playing.h"
#include "platform/SdlRenderer.h"
#include "playtest/Bot.h"
#include "playtest/CampaignLevel.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {
namespace {

// Times single frames of a headless game, mostly while a bot plays a full board. PlayedLevel
// brings a game to a settled board and then hands each frame after a lift to a callback, which
// runs it, draws it and stores its time. The samples of all iterations go to Report together, so
// the counters are the result, while the benchmark's own time per iteration also includes setting
// up and settling. The other benchmarks drive the game themselves and time entering a level, a
// board left alone and the saving of a profile.
class PlayedLevel {
public:
    explicit PlayedLevel(uint64_t seed) : game({.seed = seed}), _bot(seed) {
        GoToMap(game);
        game.App().player.SetCurrentLevel(FullBoardLevel);
        OpenSample(game, "GameplayScreen");
        Settle(game);
    }

    /// `runFrame` runs each frame from the lift of a chain until the board is at rest again.
    void Play(const std::function<void()>& runFrame) {
        // These frames run even if the screen still takes touches just after the lift. Without
        // them the loop could end at once and miss the move.
        constexpr int FramesAfterALift = 3;
        // The cast throws std::bad_cast if the level's screen is not the current one.
        const auto& screen = dynamic_cast<GameplayScreen&>(*game.App().navigation.CurrentMenuScreen());
        while (!screen.Result()) {
            Drag(game, _bot.ChooseChain(screen.GetContexts()));
            for (int frame = 0; !screen.Result() && (frame < FramesAfterALift || !screen.TakesTouch());
                 ++frame) {
                runFrame();
            }
            // Frames run in here do not pass through `runFrame` and so are not measured.
            Settle(game);
        }
    }

    HeadlessGame game;

private:
    Bot _bot;
};

/// Systems, tweens, layout and draw list.
void CascadeUpdate(benchmark::State& state) {
    SilenceLog();
    std::vector<double> milliseconds;
    DrawList list;
    uint64_t seed = 0;
    for (auto _ : state) {
        // A new seed for each iteration, so the five iterations play seeds 1 to 5.
        PlayedLevel level(++seed);
        level.Play([&] {
            milliseconds.push_back(MillisecondsOf([&] {
                level.game.RunFrames(1);
                level.game.GetScene().Draw(list);
            }));
        });
    }
    Report(state, "ms", milliseconds);
}
BENCHMARK(CascadeUpdate)->Iterations(5)->Unit(benchmark::kMillisecond);

/// The update and the drawing, each frame followed by a bare one of as many sprites.
void CascadeWholeFrame(benchmark::State& state) {
    SilenceLog();
    // The renderer draws into this surface, so the surface is declared first and destroyed last.
    const SurfaceHandle screen(
        SDL_CreateRGBSurfaceWithFormat(0, BareBoard::Width, BareBoard::Height, 32, SDL_PIXELFORMAT_RGB888));
    const SdlHandle<SDL_Renderer, SDL_DestroyRenderer> bareRenderer(SDL_CreateSoftwareRenderer(screen.get()));
    const BareBoard bareBoard(*bareRenderer, Resources::ShippedFolder());

    std::vector<double> whole, bare, switches, sprites;
    DrawList list;
    uint64_t seed = 0;
    for (auto _ : state) {
        PlayedLevel level(++seed);
        // This first drawing is outside the samples, which keeps the loading of the textures it
        // needs out of them.
        const SdlRenderer& renderer = level.game.Render();
        level.Play([&] {
            whole.push_back(MillisecondsOf([&] {
                level.game.RunFrames(1);
                level.game.Render();
            }));
            switches.push_back(renderer.Stats().textureSwitches);
            // Draws the list once more, outside both timings, only to learn how many sprites the
            // frame had.
            level.game.GetScene().Draw(list);
            const int count = static_cast<int>(list.items.size());
            sprites.push_back(count);
            // The size is read before the new sample is added, so it numbers the bare frames 0, 1,
            // 2 and so on, and the drops move by a pixel each time.
            bare.push_back(MillisecondsOf([&] { bareBoard.Draw(count, static_cast<int>(bare.size())); }));
        });
    }
    Report(state, "ms", whole);
    Report(state, "bare_ms", bare);
    Report(state, "switches", switches);
    state.counters["sprites"] = Median(sprites);
}
BENCHMARK(CascadeWholeFrame)->Iterations(2)->Unit(benchmark::kMillisecond);

/// Every frame from the map until the board takes a touch.
void EnteringALevel(benchmark::State& state) {
    SilenceLog();
    const TemporaryFolder data;
    // This game is gone when the call returns. The one below starts from what it left in the
    // folder.
    PrepareFullBoard({.dataFolder = data.Path()});
    HeadlessGame game({.dataFolder = data.Path()});
    GoToMap(game);
    ReturnToMap(game);
    game.Render();
    std::vector<double> milliseconds;
    Scope watch;
    // Times the drawing alone, as the frame's update is over by then. `watch` is declared after
    // the samples, so the subscription ends before they are destroyed.
    game.FrameEnded.Subscribe(watch, [&] { milliseconds.push_back(MillisecondsOf([&] { game.Render(); })); });
    for (auto _ : state) {
        EnterLevel(game);
    }
    Report(state, "drawing_ms", milliseconds);
}
// Once only, because EnterLevel starts from the map and leaves the game in the level.
BENCHMARK(EnteringALevel)->Iterations(1)->Unit(benchmark::kMillisecond);

// Compares each frame's draw list with the one before and adds up the pixels that were drawn
// although nothing had changed. The first frame is compared with an empty list, so at most 1,199
// of the 1,200 can count as unchanged.
void BoardAtRest(benchmark::State& state) {
    constexpr int Frames = 1200;
    SilenceLog();
    PlayedLevel level(1);
    DrawList before, now;
    double unchanged = 0;
    double pixelsDrawn = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < Frames; ++frame) {
            level.game.RunFrames(1);
            // The last list becomes `before`, and the older one is overwritten, which saves a
            // copy.
            std::swap(before, now);
            level.game.GetScene().Draw(now);
            // Rendered even when the list has changed, so that the renderer has already drawn the
            // previous list whenever an unchanged frame is counted.
            const int pixels = level.game.Render().Stats().pixelsDrawn;
            unchanged += now == before;
            pixelsDrawn += now == before ? pixels : 0;
        }
    }
    // With no unchanged frame the pixel count would be 0 and look like a perfect result.
    if (unchanged == 0) {
        state.SkipWithError("The board never stood still");
    }
    state.counters["unchanged_frames"] = unchanged;
    state.counters["pixels_drawn"] = pixelsDrawn;
}
BENCHMARK(BoardAtRest)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The frame that saves and sends the longest profile and the one that takes the answer, by the time of day
/// since the disk may hold them up. The server's own time is not the game's.
void SavingTheProfile(benchmark::State& state) {
    SilenceLog();
    HeadlessGame game({});
    GoToMap(game);
    Player& player = game.App().player;
    // One past the last level, because AdvanceTo makes records only for the levels below its
    // argument.
    AdvanceTo(player, CampaignLevel::Count + 1);
    ReturnToMap(game);
    std::vector<double> milliseconds;
    const auto timeFrame = [&](int coinsGained) {
        // Waits before the clock starts, so that the time of the request stays out of the sample.
        game.App().http.WaitUntilIdle();
        const auto start = std::chrono::steady_clock::now();
        player.AddCoins(coinsGained);
        game.Installer().RunFrame();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    for (auto _ : state) {
        timeFrame(1);
        timeFrame(0);
    }
    // Both kinds of frame share one list of 600 samples. If every saving frame is the slower, the
    // median, at index 300, is the quickest of those.
    Report(state, "ms", milliseconds);
}
BENCHMARK(SavingTheProfile)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintfall
