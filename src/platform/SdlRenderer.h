// Draws the engine's draw lists, into a window or off-screen. Only what differs from the frame before is
// drawn, so it is cheap to call every frame.
#pragma once

#include <filesystem>
#include <memory>

#include "base/Owner.h"
#include "base/Resources.h"
#include "engine/DrawList.h"

namespace glintfall {

class SdlFonts;
class SdlWindow;

class SdlRenderer : public Owner {
public:
    struct Statistics {
        /// Changes of texture in drawing the whole of the last frame.
        int textureSwitches = 0;
        /// Atlases, scaled pictures, glyphs and texts held by the last `Draw`, before it let go of any.
        size_t textureBytes = 0;
        /// By the last `Draw`; 0 when nothing had changed.
        int pixelsDrawn = 0;
    };

    /// Follows the window's size, and repaints when the window asks for it.
    SdlRenderer(const Resources& resources, const SdlFonts& fonts, SdlWindow& window);
    /// Off-screen; needs no display.
    SdlRenderer(const Resources& resources, const SdlFonts& fonts, Vec2 pixelSize);
    ~SdlRenderer();

    /// Draws and shows the frame.
    void Draw(const DrawList& list);
    Statistics Stats() const;
    /// Whether any pixels of that texture are in memory, as loaded or scaled.
    bool Holds(const std::string& texture) const;

    /// Off-screen only: the last frame drawn. `SavePng` throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
    Color PixelAt(int x, int y) const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

}  // namespace glintfall
