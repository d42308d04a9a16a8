// Surfaces and their pixels. Every surface here is ARGB8888, with alpha not multiplied in.
#pragma once

#include <cstddef>

#include "engine/Geometry.h"
#include "platform/sdl/SdlHandles.h"

namespace glintfall {

/// All transparent.
SurfaceHandle MakeSurface(int width, int height);
/// A copy inside a transparent frame, with colour bled outward so that filtering it leaves no dark fringe.
SurfaceHandle WithClearFrame(const SDL_Surface& surface, int frame);
bool IsOpaque(const SDL_Surface& surface);

inline Uint32* RowOf(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) +
           std::ptrdiff_t{y} * (surface.pitch / static_cast<int>(sizeof(Uint32)));
}

inline Uint8 AlphaOf(Uint32 pixel) {
    return pixel >> 24;
}

/// To the nearest whole pixel. Halves go the same way on both sides of zero and despite float noise, so that
/// two things that share an edge agree on it. Whatever is absurdly far out, or not a number, stays in range.
inline int Round(float value) {
    constexpr float Limit = 1'000'000;
    constexpr float HalfAndNoise = 0.5037f;
    return static_cast<int>(std::floor(std::fmax(-Limit, std::fmin(value, Limit)) + HalfAndNoise));
}

inline SDL_Color ToBytes(Color color) {
    const auto byte = [](float channel) {
        return Uint8(std::clamp(Round(channel * UINT8_MAX), 0, UINT8_MAX));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace glintfall
