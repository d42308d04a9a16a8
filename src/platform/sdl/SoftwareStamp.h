// Draws the stamps at which SDL's software renderer is slow: it makes several surfaces for each turned copy,
// whatever part of it is wanted, and divides for each channel of a tinted one.
#pragma once

#include "platform/sdl/Stamp.h"

namespace glintfall {

/// Whether the stamp is a turned or tinted picture.
bool IsSlowInSoftware(const Stamp& stamp);
/// The stamp's texture is the software renderer's, and `screen` is RGB888.
void DrawInSoftware(SDL_Surface& screen, const Stamp& stamp, const SDL_Rect& clip);

}  // namespace glintfall
