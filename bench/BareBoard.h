// The yardstick: a landscape and a number of drops, drawn with nothing but SDL. Each is a plain copy of
// pixels that have the right size already, which is the least that SDL can do for a sprite.
#pragma once

#include <filesystem>

#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace glintfall {

class BareBoard {
public:
    static constexpr int Width = 640;
    static constexpr int Height = 1136;

    BareBoard(SDL_Renderer& renderer, const std::filesystem::path& share)
        : _renderer(renderer),
          _landscape(Load(share / "art/backgrounds/era_1.png", Width, Height, SDL_PIXELFORMAT_RGB888)),
          _drop(Load(share / "art/board/drop_red.png", Pitch, Pitch, SDL_PIXELFORMAT_ARGB8888)) {}

    void Draw(int sprites, int frame) const {
        constexpr int Columns = 7;
        constexpr int Rows = 9;
        SDL_RenderCopy(&_renderer, _landscape.get(), nullptr, nullptr);
        for (int i = 1; i < sprites; ++i) {
            const SDL_Rect target{i % Columns * Pitch, i / Columns % Rows * Pitch + frame % Pitch, Pitch,
                                  Pitch};
            SDL_RenderCopy(&_renderer, _drop.get(), nullptr, &target);
        }
        SDL_RenderPresent(&_renderer);
    }

private:
    static constexpr int Pitch = 84;

    TextureHandle Load(const std::filesystem::path& file, int width, int height, Uint32 format) const {
        const SurfaceHandle loaded(OrThrow(IMG_Load(file.c_str()), "Cannot load a picture"));
        const SurfaceHandle scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
        SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(loaded.get(), nullptr, scaled.get(), nullptr);
        return TextureHandle(OrThrow(SDL_CreateTextureFromSurface(&_renderer, scaled.get()), "No texture"));
    }

    SDL_Renderer& _renderer;
    TextureHandle _landscape;
    TextureHandle _drop;
};

}  // namespace glintfall
