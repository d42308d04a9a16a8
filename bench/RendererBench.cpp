// What drawing costs on the software renderer at three sizes of screen.
#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"

namespace glintfall {
namespace {

// Measures the renderer alone, with draw lists built by hand instead of by a running game.
// BoardPicture lays down the landscape, then 63 fields, then 63 drops, and a benchmark may add
// more on top. The animations find their items by position, so they depend on that order. Measure
// draws the list once untimed, then changes and redraws it in each iteration.
constexpr Vec2 Canvas = Scene::ReferenceSize;
constexpr int Columns = 7;
constexpr int Rows = 9;
constexpr int Cells = Columns * Rows;
constexpr float Pitch = 84;

/// A landscape, a full tray and its drops.
struct BoardPicture {
    BoardPicture() {
        Add("backgrounds/era_1", {});
        for (int cell = 0; cell < Cells; ++cell) {
            Add("board/field", CellCenter(cell));
        }
        const char* drops[] = {"board/drop_red", "board/drop_yellow", "board/drop_purple",
                               "board/drop_dark_green"};
        for (int cell = 0; cell < Cells; ++cell) {
            Add(drops[cell % std::size(drops)], CellCenter(cell));
        }
    }

    // Centers are relative to the middle of the canvas: cell 31 is at (0, 0) and cell 0 at (-252,
    // -336).
    static Vec2 CellCenter(int cell) {
        const int column = cell % Columns - Columns / 2;
        const int row = cell / Columns - Rows / 2;
        return Vec2{float(column), float(row)} * Pitch;
    }

    // The catalog must know the name, as the sprite's size is read at once. The reference holds
    // only until the next Add, which may move the items.
    DrawItem& Add(std::string_view name, Vec2 center) {
        const Sprite* sprite = sprites.Find(name);
        return list.items.emplace_back(DrawItem{
            .sprite = sprite, .center = center, .size = sprite->size, .clip = Rect::Around({}, Canvas)});
    }

    /// Every drop falls, and every seventh also shrinks and fades.
    void Cascade(int frame) {
        for (int cell = 0; cell < Cells; ++cell) {
            // Skips the landscape and the fields, so the drops are items 64 to 126.
            DrawItem& drop = list.items[1 + Cells + cell];
            // Falls from 1 to 0.05 in steps of 0.05 and starts again. Adding the cell puts
            // neighbors at different points of the fall.
            const float left = 1 - float((frame + cell) % 20) / 20;
            drop.center = CellCenter(cell) + Vec2{0, left * Pitch};
            if (cell % 7 == 0) {
                drop.size = drop.sprite->size * left;
                drop.tint.a = left;
            }
        }
    }

    // Declared before the catalog, which is built from it.
    Resources resources;
    SpriteCatalog sprites{resources};
    DrawList list{.canvasSize = Canvas};
};

// The canvas scaled to the height in the benchmark's argument, with its proportions kept.
Vec2 ScreenOf(const benchmark::State& state) {
    return Canvas * (float(state.range(0)) / Canvas.y);
}

void Measure(benchmark::State& state, BoardPicture& board, const auto& animate) {
    const SdlFonts fonts;
    SdlRenderer renderer(board.resources, fonts, ScreenOf(state));
    // Loads the textures before the timing starts.
    renderer.Draw(board.list);
    int frame = 0;
    for (auto _ : state) {
        animate(++frame);
        renderer.Draw(board.list);
    }
    // Read after the loop, so the counters describe the last frame and not an average.
    state.counters["switches"] = renderer.Stats().textureSwitches;
    state.counters["MB"] = double(renderer.Stats().textureBytes) / 1e6;
}

void DrawBoardAtRest(benchmark::State& state) {
    BoardPicture board;
    Measure(state, board, [](int) {});
}

void DrawCascade(benchmark::State& state) {
    BoardPicture board;
    Measure(state, board, [&](int frame) { board.Cascade(frame); });
}

void DrawPopupSlidingIn(benchmark::State& state) {
    BoardPicture board;
    board.Add(Sprite::Solid, {}).size = Canvas;
    board.Add("ui/panel", {}).size = {560, 720};
    Measure(state, board, [&](int frame) {
        const float progress = float(frame % 20) / 20;
        // The shade was added just before the panel, so it is second from the end. Its alpha
        // climbs from 0 to 0.57 in 20 frames.
        board.list.items.end()[-2].tint = {0, 0, 0, 0.6f * progress};
        board.list.items.back().center.y = (1 - progress) * Canvas.y / 2;
    });
}

void DrawTurningRays(benchmark::State& state) {
    BoardPicture board;
    board.Add("ui/rays", {}).size = Vec2::Both(500);
    // Turns a little on every frame, so no two frames in a row have the same list.
    Measure(state, board, [&](int frame) { board.list.items.back().rotation = float(frame) / 2; });
}

void AtScreenHeights(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(676)->Arg(1136)->Arg(1920)->Unit(benchmark::kMillisecond);
}

BENCHMARK(DrawBoardAtRest)->Apply(AtScreenHeights);
BENCHMARK(DrawCascade)->Apply(AtScreenHeights);
BENCHMARK(DrawPopupSlidingIn)->Apply(AtScreenHeights);
BENCHMARK(DrawTurningRays)->Apply(AtScreenHeights);

}  // namespace
}  // namespace glintfall
