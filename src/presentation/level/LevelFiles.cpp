/*
 * Reads the level's config first, since it names the grid to read next; a JsonError from either is
 * logged and gives an empty result, while other exceptions reach the caller.
 */
#include "presentation/level/LevelFiles.h"

#include "base/Json.h"
#include "base/Log.h"

namespace glintfall {

std::optional<LevelFiles> LevelFiles::Load(const Resources& resources, int level) {
    try {
        LevelConfig config = LevelConfig::Load(resources, level);
        auto grid = std::make_shared<const GridConfig>(GridConfig::Load(resources, config.levelGrid));
        return LevelFiles{std::move(config), std::move(grid)};
    } catch (const JsonError& error) {
        Log::Error("Cannot load level {}: {}", level, error.what());
        return std::nullopt;
    }
}

}  // namespace glintfall
