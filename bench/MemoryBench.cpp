// What the game holds in memory: its textures and sounds at their most, and its heap after long play.
#include <cstdlib>

#include <malloc.h>

#include "FrameTimes.h"
#include "Playing.h"
#include "platform/SdlAudio.h"
#include "platform/SdlRenderer.h"

namespace glintfall {
namespace {

constexpr double Megabyte = 1e6;

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
}

/// Every effect and both pieces of music, once each has been played.
void Sounds(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Resources resources;
    SdlAudio audio(resources);
    const double before = HeapMegabytes();
    for (auto _ : state) {
        for (const std::string& clip : resources.List("sound", ".ogg")) {
            clip.ends_with("Music") ? audio.PlayMusic(clip) : audio.PlayEffect(clip);
        }
    }
    state.counters["MB"] = HeapMegabytes() - before;
}
BENCHMARK(Sounds)->Iterations(1)->Unit(benchmark::kMillisecond);

int BackgroundsHeld(const SdlRenderer& renderer, const std::vector<std::string>& backgrounds) {
    return static_cast<int>(std::ranges::count_if(
        backgrounds, [&](const std::string& texture) { return renderer.Holds(texture); }));
}

/// Draws every frame of the start, a level in each of three eras, and every popup.
void Tour(benchmark::State& state) {
    constexpr int Levels[] = {FullBoardLevel, 150, 310};
    SilenceLog();
    HeadlessGame game({});
    const std::vector<std::string> backgrounds = game.App().resources.List("art/backgrounds", ".png");
    std::vector<double> megabytes, milliseconds, levelSwitches;
    int mostBackgrounds = 0;
    Scope watch;
    game.FrameEnded.Subscribe(watch, [&] {
        SdlRenderer::Statistics stats;
        milliseconds.push_back(MillisecondsOf([&] { stats = game.Render().Stats(); }));
        megabytes.push_back(static_cast<double>(stats.textureBytes) / Megabyte);
        const Popup* const topmost = game.App().navigation.Topmost();
        if (topmost && topmost->ClassName() == "GameplayScreen" && topmost->IsAtRest()) {
            levelSwitches.push_back(stats.textureSwitches);
        }
    });
    for (auto _ : state) {
        GoToMap(game);
        for (const int level : Levels) {
            AdvanceTo(game.App().player, level);
            ReturnToMap(game);
            PlayLevel(game);
            mostBackgrounds = std::max(mostBackgrounds, BackgroundsHeld(game.Render(), backgrounds));
        }
        for (MenuNavigationController& navigation = game.App().navigation;
             const std::string_view sample : SampleClasses()) {
            if (!sample.ends_with("Screen")) {
                OpenSample(game, sample);
                game.RunSeconds(1);
                if (navigation.CurrentOverlay()) {
                    navigation.HideOverlay();
                }
                while (navigation.GetCurrentPopup()) {
                    navigation.HidePopup(true, false);
                    game.RunSeconds(Popup::TransitionDuration);
                }
            }
        }
    }
    Report(state, "MB", megabytes);
    Report(state, "drawing_ms", milliseconds);
    Report(state, "switches", levelSwitches);
    state.counters["backgrounds"] = mostBackgrounds;
}
BENCHMARK(Tour)->Iterations(1)->Unit(benchmark::kSecond);

/// A new player's first 200 levels on the real screens, with one frame in a hundred drawn.
void LevelsInARow(benchmark::State& state) {
    constexpr int FramesADrawing = 100;
    SilenceLog();
    HeadlessGame game({});
    int frames = 0;
    Scope watch;
    game.FrameEnded.Subscribe(watch, [&] {
        if (++frames % FramesADrawing == 0) {
            game.Render();
        }
    });
    const auto heapAfterLevel = [&](int level) {
        while (game.App().player.CurrentLevel() <= level) {
            PlayLevel(game);
        }
        // The renderer counts its own frames in letting go of things.
        constexpr int FramesToLetGo = 600;
        for (int frame = 0; frame < FramesToLetGo; ++frame) {
            game.Render();
        }
        // Its pictures and glyphs come and go with what is on screen, and are the tour's concern.
        return HeapMegabytes() - static_cast<double>(game.Render().Stats().textureBytes) / Megabyte;
    };
    for (auto _ : state) {
        GoToMap(game);
        state.counters["after_10_MB"] = heapAfterLevel(10);
        state.counters["after_200_MB"] = heapAfterLevel(200);
    }
}
BENCHMARK(LevelsInARow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glintfall
