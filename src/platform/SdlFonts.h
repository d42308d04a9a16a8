// The game's fonts: Comfortaa Bold, and WenQuanYi Micro Hei for the characters it lacks.
#pragma once

#include <memory>

#include "engine/FontMetrics.h"

namespace glintfall {

class FontStack;

class SdlFonts final : public FontMetrics {
public:
    /// Throws when a font cannot be opened. Needs no display.
    SdlFonts();
    ~SdlFonts() override;

    float Width(std::u32string_view line) const override;
    bool HasGlyph(char32_t character) const override;

    /// For the renderer.
    FontStack& Stack() const { return *_stack; }

private:
    std::unique_ptr<FontStack> _stack;
};

}  // namespace glintfall
