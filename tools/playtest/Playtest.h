// Lets the bot play levels by the real rules, without a screen.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "chain/headless/HeadlessLevel.h"
#include "playtest/CampaignLevel.h"

namespace glintfall {

struct BotRun {
    /// None when the bot gave up on a level without a limit.
    LevelResult result = LevelResult::None;
    int moves = 0;
    /// Before the bonus count.
    int score = 0;

    bool Won() const { return result == LevelResult::Won; }
};

/// One level and one bot, for one thread.
class Playtest {
public:
    static constexpr int MovesBeforeGivingUp = 300;

    explicit Playtest(const CampaignLevel& level);

    /// The same seed and run give the same game. Throws std::logic_error if the rules refuse a chain.
    BotRun Play(uint64_t seed, int run);

private:
    void Think();

    int _number;
    HeadlessLevel _level;
};

struct PlaytestOptions {
    int runs = 100;
    uint64_t seed = 1;
    int threads = 1;
};

/// The runs of each level. They do not depend on the number of threads. `onProgress` is told how many runs
/// have ended, by one thread at a time.
std::vector<std::vector<BotRun>> PlayAll(const std::vector<CampaignLevel>& levels,
                                         const PlaytestOptions& options,
                                         const std::function<void(int)>& onProgress = {});

}  // namespace glintfall
