// One copy of ready pixels onto the screen, and which parts of the screen two frames of them disagree on.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

namespace glintfall {

/// Pixels in a texture, at the size at which they are shown.
struct Picture {
    /// Never given to other pixels; 0 for none.
    uint64_t id = 0;
    SDL_Texture* texture = nullptr;
    SDL_Rect pixels{};
    bool opaque = false;
};

struct Stamp {
    /// Without a texture, the target is filled with the colour.
    Picture picture;
    SDL_Rect target{};
    /// Clockwise, about the middle of the target.
    float degrees = 0;
    SDL_Color color{};
    /// All that it may touch: the box round the turned target, cut by its masks and the screen.
    SDL_Rect bounds{};

    bool IsSolid() const {
        return degrees == 0 && color.a == SDL_ALPHA_OPAQUE && (picture.opaque || !picture.texture);
    }
};

/// A few rectangles that do not overlap, outside which both frames look the same.
std::vector<SDL_Rect> ChangedRegions(std::span<const Stamp> before, std::span<const Stamp> after);

}  // namespace glintfall
