// What text layout needs to know of the fonts.
#pragma once

#include <string_view>

namespace glintfall {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// The width of one line at font size 1 (an em of one canvas unit), fallback fonts included.
    virtual float Width(std::u32string_view line) const = 0;
    /// Whether any of the fonts can draw the character.
    virtual bool HasGlyph(char32_t character) const = 0;
};

}  // namespace glintfall
