#include "platform/sdl/Pixels.h"

#include <bit>

#include <png.h>

namespace glintfall {

namespace {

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

SurfaceHandle LoadSurface(const std::filesystem::path& file) {
    // Decoded straight into the format wanted: converting a landscape afterwards takes as long again.
    constexpr png_uint_32 LongestSide = 8192;
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str())) {
        if (std::max(image.width, image.height) > LongestSide) {
            png_image_free(&image);
            SDL_SetError("The picture is too large");
            return nullptr;
        }
        image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
        SurfaceHandle surface = MakeSurface(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
            return surface;
        }
    }
    SDL_SetError("%s", image.message);
    return nullptr;
}

SurfaceHandle WithClearFrame(const SDL_Surface& surface, int frame) {
    SurfaceHandle result = MakeSurface(surface.w + 2 * frame, surface.h + 2 * frame);
    for (int y = 0; y < surface.h; ++y) {
        std::copy_n(RowOf(surface, y), surface.w, RowOf(*result, y + frame) + frame);
    }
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
