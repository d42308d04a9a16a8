// The two files of a level, read together before anything is shown or spent.
#pragma once

#include <memory>
#include <optional>

#include "board/GridConfig.h"
#include "board/LevelConfig.h"

namespace glintfall {

struct LevelFiles {
    LevelConfig config;
    std::shared_ptr<const GridConfig> grid;

    /// Nothing, and the reason in the log, if either is missing or bad.
    static std::optional<LevelFiles> Load(const Resources& resources, int level);
};

}  // namespace glintfall
