/*
 * Picks a main or fallback font for each character, measures text in fractions of the em, and
 * renders glyph images at a given pixel size. Each font is opened twice, because Rasterise changes
 * the size and outline of its copy, while measuring relies on a fixed size. Advances and glyphs
 * are cached, and only the glyphs are ever dropped.
 */
#include "platform/sdl/FontStack.h"

#include <algorithm>

#include "base/Text.h"

namespace glintfall {

namespace {

/// The size at which the fonts are measured: so large that whole pixels are exact enough.
constexpr int MeasuringEm = 1000;

// `left` and `top` are the edges of the ink, measured from the pen position and the baseline. They
// stay 0 when the font cannot tell.
struct GlyphBox {
    GlyphBox(TTF_Font* font, char32_t character) {
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, &advance);
    }

    int left = 0;
    int top = 0;
    int advance = 0;
};

TTF_Font* Open(const char* file) {
    TTF_Font* font = TTF_OpenFont(file, MeasuringEm);
    if (!font) {
        throw SdlError(std::string("Cannot open the font ") + file);
    }
    // Hinting would fit the shapes to the pixel grid of one size, and the measures would not scale
    // to others.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

int ShapedWidth(TTF_Font* font, const std::u32string& text) {
    // Between bars, so that ink that overhangs the ends does not count.
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(U'|' + text + U'|').c_str(), &width, nullptr);
    return width;
}

bool IsControl(char32_t character) {
    return character < U' ';
}

}  // namespace

FontStack::Library::Library() {
    if (TTF_Init() != 0) {
        throw SdlError("Cannot start the font library");
    }
}

FontStack::Library::~Library() {
    TTF_Quit();
}

FontStack::Face::Face(const char* file) : measuring(Open(file)), drawing(Open(file)) {}

FontStack::FontStack(const char* mainFile, const char* fallbackFile)
    : _main(mainFile),
      _fallback(fallbackFile),
      _capitalHeight(static_cast<float>(GlyphBox(_main.measuring.get(), U'H').top) / MeasuringEm) {}

// A character that neither font has also gets the fallback, which is why HasGlyph asks the chosen
// face once more.
const FontStack::Face& FontStack::FaceOf(char32_t character) const {
    return TTF_GlyphIsProvided32(_main.measuring.get(), character) ? _main : _fallback;
}

bool FontStack::HasGlyph(char32_t character) const {
    return TTF_GlyphIsProvided32(FaceOf(character).measuring.get(), character);
}

float FontStack::Weight(char32_t character) const {
    // The fallback's characters are dense, and would clog.
    constexpr float MainWeight = 0.022f;
    constexpr float FallbackWeight = 0.014f;
    return &FaceOf(character) == &_main ? MainWeight : FallbackWeight;
}

float FontStack::Width(std::u32string_view line) {
    float width = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        width += Advance(line, i);
    }
    return width;
}

float FontStack::Advance(std::u32string_view line, size_t index) {
    const char32_t next = index + 1 < line.size() ? line[index + 1] : 0;
    // The key holds the character in the upper 32 bits and its successor in the lower, as kerning
    // depends on both. The last character has 0 for a successor, which counts as a control
    // character and so is not kerned.
    const auto [entry, isNew] = _advances.try_emplace(uint64_t{line[index]} << 32 | next);
    if (isNew) {
        entry->second = MeasureAdvance(line[index], next);
    }
    return entry->second;
}

float FontStack::MeasureAdvance(char32_t character, char32_t next) const {
    if (IsControl(character)) {
        return 0;
    }
    TTF_Font* font = FaceOf(character).measuring.get();
    const bool kerns = !IsControl(next) && &FaceOf(character) == &_main && &FaceOf(next) == &_main;
    // If the pair measures 1700 between its bars and the second character alone 1100, the first
    // advances by 600, or 0.6 em.
    const int advance = kerns ? ShapedWidth(font, {character, next}) - ShapedWidth(font, {next})
                              : GlyphBox(font, character).advance;
    return static_cast<float>(advance) / MeasuringEm;
}

// The reference holds until a later call empties the cache.
const FontStack::Glyph& FontStack::Rasterise(char32_t character, int emPixels, int stroke) {
    const std::tuple key{character, emPixels, stroke};
    if (const auto found = _glyphs.find(key); found != _glyphs.end()) {
        return found->second;
    }
    constexpr size_t MostGlyphBytes = 2'000'000;
    // Checked before the new glyph is added, so the total can pass the limit by the last one.
    if (_glyphBytes > MostGlyphBytes) {
        _glyphs.clear();
        _glyphBytes = 0;
    }
    Glyph& glyph = _glyphs[key];
    if (IsControl(character)) {
        return glyph;
    }

    TTF_Font* font = FaceOf(character).drawing.get();
    // The box and ascent are measured without an outline; the stroke is then subtracted by hand.
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, emPixels);
    const GlyphBox box(font, character);
    // From the pen on the baseline to the image's top left corner. With left -2, top 30, ascent 28
    // and stroke 3 it is (-5, -33).
    glyph.offset = {std::min(box.left, 0) - stroke, -std::max(box.top, TTF_FontAscent(font)) - stroke};
    TTF_SetFontOutline(font, stroke);
    glyph.image.reset(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    // A glyph that failed to render stays cached without an image and counts no bytes.
    _glyphBytes += glyph.image ? static_cast<size_t>(glyph.image->pitch) * glyph.image->h : 0;
    return glyph;
}

}  // namespace glintfall
