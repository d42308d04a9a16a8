// Adds a node's pictures to the draw list, in the node's own coordinates.
#pragma once

#include "engine/DrawList.h"

namespace glintfall {

/// A value: each node gets its own, and hands a copy on to its children.
struct Painter {
    DrawList& list;
    Transform transform;
    Rect clip;
    Color tint;

    void Draw(const Sprite& sprite, Rect area, Color color) const;
    void Draw(const std::shared_ptr<const Lettering>& lettering, Vec2 center) const;

private:
    void Add(DrawItem item, Rect area) const;
};

}  // namespace glintfall
