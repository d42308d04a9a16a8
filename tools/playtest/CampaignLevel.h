// A level's two files, read once and shared by every run of it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/GridConfig.h"
#include "board/LevelConfig.h"

namespace glintfall {

struct CampaignLevel {
    static constexpr int Count = 320;

    LevelConfig config;
    std::shared_ptr<const GridConfig> grid;

    static CampaignLevel Load(const Resources& resources, int number);

    int Number() const { return config.level; }
    bool IsTimed() const { return config.gameMode != GameMode::MovesLevel; }
    bool HasTutorial() const { return !grid->tutorial.empty(); }

    /// The same level as a versus game plays it: until its goals are reached.
    CampaignLevel WithoutLimit() const;
};

/// The numbers that a list such as "1-20,45" names. Throws std::invalid_argument.
std::vector<int> ParseLevelList(std::string_view list);

}  // namespace glintfall
