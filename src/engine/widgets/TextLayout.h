// Breaks a text into lines and finds the largest font size at which they fit a box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/FontMetrics.h"
#include "engine/Geometry.h"

namespace glintfall {

struct TextStyle {
    float fontSize = 30;
    /// A text that does not fit shrinks, but not below this.
    float minFontSize = 22;
    /// From line to line, in font sizes.
    float lineSpacing = 1.25f;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
    /// Where the text stands in its box: (0, 0) lower left, (1, 1) upper right.
    Vec2 alignment = {0.5f, 0.5f};
    /// Without it there is one line, whatever the text holds.
    bool wraps = true;
    /// What does not fit at the smallest size is cut, and ends in "…". For names that players chose.
    bool cuts = false;
};

struct TextLayout {
    static TextLayout Fit(std::u32string_view text, const TextStyle& style, Vec2 box,
                          const FontMetrics& fonts);

    std::vector<std::u32string> lines;
    float fontSize = 0;
    /// Of the lines as a block, without the outline.
    Vec2 size;
    bool overflows = false;
};

}  // namespace glintfall
