// Reads pictures straight into the format of Pixels.h, and if need be only some of their columns: a landscape
// is three times as wide as a phone.
#pragma once

#include <filesystem>
#include <limits>

#include "platform/sdl/SdlHandles.h"

namespace glintfall {

struct Columns {
    int first = 0;
    /// Cut to what the picture has.
    int count = std::numeric_limits<int>::max();
};

/// Empty for a file that is not a readable PNG; `SDL_GetError` then says why.
SurfaceHandle LoadSurface(const std::filesystem::path& file, Columns columns = {});

}  // namespace glintfall
