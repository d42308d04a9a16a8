// Turns level sources into the level and grid files that the game reads.
#pragma once

#include <filesystem>
#include <string>

#include "board/GridConfig.h"
#include "board/LevelConfig.h"

namespace glintfall::LevelCompiler {

std::string ToJson(const LevelConfig& level);
std::string ToJson(const GridConfig& grid);

/// Compiles every NUMBER.level of `sources` into the resource folder `share`. Throws LevelSourceError for a
/// mistake in a source, and std::runtime_error for a file that cannot be read or written.
void CompileFolder(const std::filesystem::path& sources, const std::filesystem::path& share);

}  // namespace glintfall::LevelCompiler
