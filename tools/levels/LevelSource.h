// A level as its designer writes it: a few settings, a blank line and a picture of the board
// (docs/campaign.md).
#pragma once

#include <stdexcept>
#include <string_view>

#include "board/GridConfig.h"
#include "board/LevelConfig.h"

namespace glintfall {

/// A mistake in a source. The message reads "file:line: reason", as a compiler's does.
class LevelSourceError : public std::runtime_error {
public:
    LevelSourceError(std::string_view file, int line, std::string_view reason);
};

struct LevelSource {
    /// What the level screen has room for.
    static constexpr int MaxColumns = 7;
    static constexpr int MaxRows = 9;
    static constexpr int MaxGoals = 3;

    static constexpr int FirstLevelWithBoosters = 7;

    LevelConfig level;
    GridConfig grid;

    /// `file` only names the source in errors. Throws LevelSourceError.
    static LevelSource Parse(int number, std::string_view text, std::string_view file);
};

}  // namespace glintfall
