/*
 * Makes and checks surfaces, and frames a picture so that its edge colours continue into the
 * transparent pixels around it.
 */
#include "platform/sdl/Pixels.h"

namespace glintfall {

namespace {

// Fills just the pixels that are wholly zero and leaves their alpha at zero, so the scan in
// WithClearFrame does not spread them further. The neighbours are not checked against the
// surface's bounds.
void BleedAround(SDL_Surface& surface, int x, int y, Uint32 pixel) {
    constexpr Uint32 ColorBits = 0xFFFFFF;
    for (int nearY = y - 1; nearY <= y + 1; ++nearY) {
        for (int nearX = x - 1; nearX <= x + 1; ++nearX) {
            if (Uint32& near = RowOf(surface, nearY)[nearX]; near == 0) {
                near = pixel & ColorBits;
            }
        }
    }
}

}  // namespace

SurfaceHandle MakeSurface(int width, int height) {
    return SurfaceHandle(OrThrow(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), "No surface"));
}

SurfaceHandle WithClearFrame(const SDL_Surface& surface, int frame) {
    SurfaceHandle result = MakeSurface(surface.w + 2 * frame, surface.h + 2 * frame);
    for (int y = 0; y < surface.h; ++y) {
        std::copy_n(RowOf(surface, y), surface.w, RowOf(*result, y + frame) + frame);
    }
    // Clear pixels inside the picture take on colour here too. The frame must be at least 1 wide,
    // or the neighbours of an edge pixel would lie outside the surface.
    for (int y = frame; y < frame + surface.h; ++y) {
        for (int x = frame; x < frame + surface.w; ++x) {
            if (const Uint32 pixel = RowOf(*result, y)[x]; AlphaOf(pixel) > 0) {
                BleedAround(*result, x, y, pixel);
            }
        }
    }
    return result;
}

bool IsOpaque(const SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = RowOf(surface, y);
        if (std::any_of(row, row + surface.w,
                        [](Uint32 pixel) { return AlphaOf(pixel) != SDL_ALPHA_OPAQUE; })) {
            return false;
        }
    }
    return true;
}

}  // namespace glintfall
