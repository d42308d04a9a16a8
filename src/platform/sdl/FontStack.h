// A font with a fallback. Measures are in ems and unhinted, so text takes the same room at every screen size.
#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include <SDL_ttf.h>

#include "platform/sdl/SdlHandles.h"

namespace glintfall {

class FontStack {
public:
    struct Glyph {
        /// Its alpha is the coverage. Empty for a character without a shape.
        SurfaceHandle image;
        /// From the pen on the baseline to the image's upper left corner, y down.
        SDL_Point offset{};
    };

    FontStack(const char* mainFile, const char* fallbackFile);

    bool HasGlyph(char32_t character) const;
    float Width(std::u32string_view line);
    /// From that character to the next, kerning included.
    float Advance(std::u32string_view line, size_t index);
    float CapitalHeight() const { return _capitalHeight; }
    /// How far a character's strokes are widened on each side, to make it as heavy as the art around it.
    float Weight(char32_t character) const;

    /// The filled shape, or with a `stroke` the band of that many pixels to both sides of its contour. Valid
    /// until the next call.
    const Glyph& Rasterise(char32_t character, int emPixels, int stroke);
    /// Of the glyphs kept for the next text.
    size_t GlyphBytes() const { return _glyphBytes; }

private:
    using FontHandle = SdlHandle<TTF_Font, TTF_CloseFont>;

    struct Library {
        Library();
        ~Library();
    };
    /// Open twice, because changing a font's size empties its caches.
    struct Face {
        explicit Face(const char* file);

        FontHandle measuring;
        FontHandle drawing;
    };

    const Face& FaceOf(char32_t character) const;
    float MeasureAdvance(char32_t character, char32_t next) const;

    Library _library;
    Face _main;
    Face _fallback;
    float _capitalHeight = 0;
    std::unordered_map<uint64_t, float> _advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
    size_t _glyphBytes = 0;
};

}  // namespace glintfall
