// One frame as plain data, back to front: all that a renderer is told. Two equal lists are the same picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace glintfall {

struct Sprite;

/// A block of laid-out text. It never changes, so a renderer may keep its picture for as long as it lives.
struct Lettering {
    struct Line {
        std::u32string text;
        /// From the block's middle, y up, to the line's middle: half its width along, half a capital up.
        Vec2 center;
    };

    std::vector<Line> lines;
    /// Holds all the ink, outline included.
    Vec2 size;
    float fontSize = 0;
    Color color;
    Color outlineColor;
    float outlineWidth = 0;
};

struct DrawItem {
    /// Exactly one of these two is set.
    const Sprite* sprite = nullptr;
    std::shared_ptr<const Lettering> lettering;

    Vec2 center;
    /// Negative on an axis that is mirrored.
    Vec2 size;
    /// The node's scale, already counted in `size`. A nine-slice is one item, whose borders are scaled by
    /// this.
    Vec2 scale = {1, 1};
    /// Degrees counter-clockwise about the centre.
    float rotation = 0;
    Color tint;
    /// Nothing is drawn outside it.
    Rect clip;

    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    /// The whole screen in canvas units; its middle is the origin.
    Vec2 canvasSize;
    std::vector<DrawItem> items;

    bool operator==(const DrawList&) const = default;
};

}  // namespace glintfall
