// The speed of the rules without a screen. The targets, on one core: 5,000 whole moves a second on a full
// 7x9 board, and an idle frame in under 5 microseconds with no allocation.

#include <cstdlib>
#include <limits>
#include <new>

#include <benchmark/benchmark.h>

#include "board/notation/PictureToGrid.h"
#include "chain/headless/HeadlessLevel.h"
#include "chain/headless/RandomChain.h"

namespace {

// Measures the rules of the board on a level without a screen: whole moves, idle frames, and
// building a level against restarting one. The global new and delete are replaced for the whole
// program, so that each thread counts its own allocations, and IdleFrame reads that count around
// each frame. Seeds are fixed, so the random choices start from the same point in every run.
thread_local double allocations = 0;

}  // namespace

// The standard array form calls this one and is counted too. Requests for extra alignment have an
// operator of their own and are not.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Must be replaced along with new, since the memory comes from malloc.
void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace glintfall {
namespace {

const std::vector<std::string> FullBoard(9, "? ? ? ? ? ? ?");

const std::vector<std::string> BusyBoard = {"?   ?   ?  ?  ?  ?   ?",    //
                                            "?   ?   ?  W  ?  ?   ?",    //
                                            "?   [?] ?  ?  ?  [?] ?",    //
                                            "GN  ?   FL ?  BF ?   FI",   //
                                            "?~  ?~  ?~ O  ?~ ?~  ?~",   //
                                            "(?) ?   ?  ?  ?  ?   (?)",  //
                                            "B3  ?   RB ?  GR ?   M3",   //
                                            "N   N   ?  ?  ?  E   E",    //
                                            "N   N   ?! ?! ?! E   E"};

// The goal is the largest int, so that a game is not cut short by reaching it.
HeadlessLevel MakeLevel(const std::vector<std::string>& board) {
    constexpr int Colors = 4;
    constexpr int Moves = 30;
    const LevelConfig level{.level = 100,
                            .gameMode = GameMode::MovesLevel,
                            .moves = Moves,
                            .mission = {{.amount = std::numeric_limits<int>::max(), .type = "leaf"}}};
    return {level, std::make_shared<GridConfig>(ToGridConfig(BoardPicture::Parse(board), Colors)), 1};
}

/// From finding a chain to the board's rest, with a share of starting each game.
void WholeMove(benchmark::State& state, const std::vector<std::string>& board) {
    constexpr int LongestChain = 12;
    HeadlessLevel level = MakeLevel(board);
    level.Settle();
    Random random(1);
    int64_t moves = 0;
    for (auto _ : state) {
        // A finished game is replaced before the next move, within the measured time.
        while (level.Result()) {
            level.Restart(random.Next());
            level.Settle();
        }
        // Adds what Chain returns rather than one for each iteration, so the rate rests on the
        // level's own answer.
        moves += level.Chain(FindRandomChain(level.Game(), random, LongestChain));
        level.Settle();
    }
    state.SetItemsProcessed(moves);
}
BENCHMARK_CAPTURE(WholeMove, Full, FullBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WholeMove, Busy, BusyBoard)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
    HeadlessLevel level = MakeLevel(FullBoard);
    level.Settle();
    double made = 0;
    for (auto _ : state) {
        // Taken right around the frame, so that allocations made by the benchmark itself stay out.
        const double before = allocations;
        level.RunFrame();
        made += allocations - before;
    }
    // A total over all iterations, not a figure per frame, so a single allocation anywhere shows.
    state.counters["allocations"] = made;
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

void NewLevel(benchmark::State& state) {
    // Built once to lend its configurations, which keeps the parsing of the board out of the loop.
    const HeadlessLevel model = MakeLevel(FullBoard);
    for (auto _ : state) {
        HeadlessLevel level(*model.Game().levelConfig().config, model.Game().gridConfig().config, 1);
        level.Settle();
    }
}
BENCHMARK(NewLevel)->Unit(benchmark::kMicrosecond);

// Uses the same board and seed as NewLevel, so the difference between the two is the cost of
// building a level rather than reusing one.
void RestartedLevel(benchmark::State& state) {
    HeadlessLevel level = MakeLevel(FullBoard);
    for (auto _ : state) {
        level.Restart(1);
        level.Settle();
    }
}
BENCHMARK(RestartedLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace glintfall
