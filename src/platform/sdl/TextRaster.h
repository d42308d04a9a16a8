// Turns laid-out text into pixels.
#pragma once

#include "engine/DrawList.h"
#include "platform/sdl/FontStack.h"

namespace glintfall {

/// A picture `oversampling` times as large as `screenSize`, with the text in its middle and the baselines on
/// whole screen pixels. Scaled down, its letters are both crisp and evenly spaced.
SurfaceHandle RasteriseText(FontStack& fonts, const Lettering& lettering, float pixelsPerUnit,
                            SDL_Point screenSize, int oversampling);

}  // namespace glintfall
