// Level and grid files: one that is accepted is played together with a shipped file of the other kind.
#include "chain/headless/HeadlessLevel.h"
#include "fuzz/FuzzTarget.h"
#include "playtest/Bot.h"
#include "playtest/CampaignLevel.h"

namespace glintfall {
namespace {

/// A sample, since playing them all would take much of a short run.
std::vector<std::string> ShippedFiles(std::string (*pathOf)(int)) {
    constexpr int Stride = 7;
    std::vector<std::string> files;
    for (int number = 1; number <= CampaignLevel::Count; number += Stride) {
        files.push_back(Resources().LoadJson(pathOf(number)).Dump());
    }
    return files;
}

const CampaignLevel& Partner() {
    constexpr int Number = 15;
    static const CampaignLevel level = CampaignLevel::Load(Resources(), Number);
    return level;
}

void Play(const CampaignLevel& files) {
    constexpr int Moves = 3;
    HeadlessLevel level(files.config, files.grid, 1);
    Bot bot(1);
    level.Settle();
    for (int move = 0; move < Moves && !level.Result(); ++move) {
        const std::vector<IntVector2> chain = bot.ChooseChain(level.GetContexts());
        if (chain.empty()) {
            return;
        }
        level.Chain(chain);
        level.Settle();
    }
}

void RunLevel(const Json& input) {
    if (const auto level = Accepted([&] { return LevelConfig::FromJson(input); })) {
        Play({*level, Partner().grid});
    }
}

void RunGrid(const Json& input) {
    if (const auto grid = Accepted([&] { return GridConfig::FromJson(input); })) {
        Play({Partner().config, std::make_shared<GridConfig>(*grid)});
    }
}

}  // namespace

FuzzTarget LevelTarget() {
    return {[] { return ShippedFiles(LevelConfig::PathOf); }, RunLevel};
}

FuzzTarget GridTarget() {
    return {[] { return ShippedFiles(GridConfig::PathOf); }, RunGrid};
}

}  // namespace glintfall
