/*
 * Plays seeded bot games on a level through the headless rules, and spreads many of them over
 * threads. A game restarts the level, then alternates between waiting, asking the bot for a chain
 * and letting the board settle, until there is a result or the move cap is reached. Threads claim
 * batches from a shared counter and write each run to its own slot, so their number does not
 * change the outcome.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

#include <fmt/core.h>

#include "playtest/Bot.h"

namespace glintfall {

Playtest::Playtest(const CampaignLevel& level)
    : _number(level.Number()), _level(level.config, level.grid, 0) {}

BotRun Playtest::Play(uint64_t seed, int run) {
    // Scrambled at each step, so that neighbouring seeds, levels and runs share no games.
    Random seeds(Random(Random(seed).Next() + _number).Next() + run);
    // The board takes the first draw and the bot the second; swapping the two would change every
    // game of a seed.
    _level.Restart(seeds.Next());
    Bot bot(seeds.Next());

    _level.Settle();
    const GameStateContext& state = _level.State();
    // Think runs before each check of the condition, so a clock that runs out during the wait ends
    // the game before the bot is asked for a chain.
    for (Think(); !_level.Result() && state.moves().value < MovesBeforeGivingUp; Think()) {
        if (!_level.Chain(bot.ChooseChain(_level.GetContexts()))) {
            throw std::logic_error(fmt::format("Level {}, seed {}, run {}: move {} was refused", _number,
                                               seed, run, state.moves().value + 1));
        }
        _level.Settle();
    }
    return {_level.Result().value_or(LevelResult::None), state.moves().value, state.score().value};
}

/// Each move is released half-way through its share of the clock; the rest is for the drops to fall.
void Playtest::Think() {
    const GameStateContext& state = _level.State();
    if (state.hasMaxSeconds()) {
        // After 3 moves the release lies at 3.5 shares. If the board settled later than that, the
        // wait would be negative and is cut to 0.
        const float release = (static_cast<float>(state.moves().value) + 0.5f) * Bot::SecondsPerMove;
        _level.RunFrame(std::max(release - state.seconds().value, 0.0f));
    }
}

std::vector<std::vector<BotRun>> PlayAll(const std::vector<CampaignLevel>& levels,
                                         const PlaytestOptions& options,
                                         const std::function<void(int)>& onProgress) {
    constexpr int RunsPerBatch = 25;
    // Rounds up: 60 runs make 3 batches, the last of 10 runs. Batch 4 is then level 1 from run 25
    // on.
    const int batchesPerLevel = (options.runs + RunsPerBatch - 1) / RunsPerBatch;
    const int batches = batchesPerLevel * static_cast<int>(levels.size());

    std::vector<std::vector<BotRun>> runs(levels.size(), std::vector<BotRun>(options.runs));
    std::atomic<int> nextBatch = 0;
    std::mutex progressMutex;
    int ended = 0;

    const auto work = [&] {
        for (int batch = nextBatch++; batch < batches; batch = nextBatch++) {
            const int level = batch / batchesPerLevel;
            const int first = batch % batchesPerLevel * RunsPerBatch;
            const int end = std::min(first + RunsPerBatch, options.runs);
            Playtest playtest(levels[level]);
            for (int run = first; run < end; ++run) {
                runs[level][run] = playtest.Play(options.seed, run);
            }
            if (onProgress) {
                const std::lock_guard lock(progressMutex);
                onProgress(ended += end - first);
            }
        }
    };
    // Declared after all that `work` captures: if `get` rethrows a worker's exception, the futures
    // are destroyed first and wait for their threads, which still use those locals.
    std::vector<std::future<void>> workers;
    workers.reserve(options.threads);
    for (int thread = 0; thread < options.threads; ++thread) {
        workers.push_back(std::async(std::launch::async, work));
    }
    for (std::future<void>& worker : workers) {
        worker.get();
    }
    return runs;
}

}  // namespace glintfall
