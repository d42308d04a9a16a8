/*
 * Gathers how much of each pixel is covered, once by the letters and once by their outline, in two
 * byte maps of the same size, and only then turns both into colours. RasteriseText places the
 * glyphs line by line, Coverage merges them and Paint reads the finished maps, so all glyphs must
 * be added before it runs. Lengths are in pixels of the enlarged raster, except that baselines are
 * first rounded in screen pixels.
 */
#include "platform/sdl/TextRaster.h"

#include "platform/sdl/Pixels.h"

namespace glintfall {

namespace {

/// How much of each pixel some glyphs cover.
struct Coverage {
    explicit Coverage(SDL_Point extent) : size(extent), values(static_cast<size_t>(extent.x) * extent.y) {}

    void Add(const FontStack::Glyph& glyph, SDL_Point pen) {
        if (!glyph.image) {
            return;
        }
        const int left = pen.x + glyph.offset.x;
        const int top = pen.y + glyph.offset.y;
        const int right = std::min(left + glyph.image->w, size.x);
        for (int y = std::max(top, 0); y < std::min(top + glyph.image->h, size.y); ++y) {
            const Uint32* source = RowOf(*glyph.image, y - top);
            Uint8* row = &values[static_cast<size_t>(y) * size.x];
            for (int x = std::max(left, 0); x < right; ++x) {
                // The larger value wins, not the sum, so that overlapping glyphs cannot overflow
                // the byte or thicken each other's soft edges.
                row[x] = std::max(row[x], AlphaOf(source[x - left]));
            }
        }
    }

    SDL_Point size;
    std::vector<Uint8> values;
};

Uint32 FillOverOutline(const Lettering& lettering, Uint8 fill, Uint8 outline) {
    const float fillAlpha = lettering.color.a * float(fill) / UINT8_MAX;
    const float outlineAlpha = lettering.outlineColor.a * float(outline) / UINT8_MAX;
    // With both colours opaque, a fill of 51 over an outline of 255 gives 0.2 and 1. Alpha is then
    // 1, and the colour lies a fifth of the way from outline to fill.
    const float alpha = fillAlpha + outlineAlpha * (1 - fillAlpha);
    if (alpha <= 0) {
        return 0;
    }
    const SDL_Color color =
        ToBytes(Lerp(lettering.outlineColor, lettering.color, fillAlpha / alpha).WithAlpha(alpha));
    return Uint32{color.a} << 24 | color.r << 16 | color.g << 8 | color.b;
}

SurfaceHandle Paint(const Lettering& lettering, const Coverage& fill, const Coverage& outline) {
    const bool outlined = lettering.outlineWidth > 0;
    SurfaceHandle surface = MakeSurface(fill.size.x, fill.size.y);
    // Most pixels are covered like the one before them.
    std::pair<Uint8, Uint8> last{0, 0};
    // Fits the starting pair 0, 0, for which FillOverOutline would give 0 too.
    Uint32 lastColor = 0;
    size_t index = 0;
    for (int y = 0; y < surface->h; ++y) {
        Uint32* row = RowOf(*surface, y);
        for (int x = 0; x < surface->w; ++x, ++index) {
            const Uint8 filled = fill.values[index];
            const std::pair<Uint8, Uint8> covered{filled,
                                                  outlined ? std::max(filled, outline.values[index]) : 0};
            if (covered != last) {
                last = covered;
                lastColor = FillOverOutline(lettering, covered.first, covered.second);
            }
            row[x] = lastColor;
        }
    }
    return surface;
}

}  // namespace

SurfaceHandle RasteriseText(FontStack& fonts, const Lettering& lettering, float pixelsPerUnit,
                            SDL_Point screenSize, int oversampling) {
    const SDL_Point size{screenSize.x * oversampling, screenSize.y * oversampling};
    const float scale = pixelsPerUnit * static_cast<float>(oversampling);
    const float em = lettering.fontSize * scale;
    const int emPixels = std::max(1, Round(em));
    const int outlinePixels =
        lettering.outlineWidth > 0 ? std::max(1, Round(lettering.outlineWidth * scale)) : 0;

    Coverage fill(size);
    Coverage outline(size);
    for (const Lettering::Line& line : lettering.lines) {
        const float baseline = line.center.y - fonts.CapitalHeight() * lettering.fontSize / 2;
        // Rounded before it is multiplied, so that the baseline stays on a whole screen pixel:
        // 20.4 at an oversampling of 4 gives 80, not 82.
        const int y = Round(float(screenSize.y) / 2 - baseline * pixelsPerUnit) * oversampling;
        float x = float(size.x) / 2 + line.center.x * scale - fonts.Width(line.text) * em / 2;
        for (size_t i = 0; i < line.text.size(); ++i) {
            const char32_t character = line.text[i];
            const SDL_Point pen{Round(x), y};
            const int weight = Round(fonts.Weight(character) * em);
            fill.Add(fonts.Rasterise(character, emPixels, 0), pen);
            if (weight > 0) {
                fill.Add(fonts.Rasterise(character, emPixels, weight), pen);
            }
            if (outlinePixels > 0) {
                // The outline starts from the widened letter, so a heavier weight does not eat
                // into it.
                outline.Add(fonts.Rasterise(character, emPixels, weight + outlinePixels), pen);
            }
            // x keeps its fraction and only the pen is rounded, so rounding errors do not add up
            // along the line.
            x += fonts.Advance(line.text, i) * em;
        }
    }
    return Paint(lettering, fill, outline);
}

}  // namespace glintfall
