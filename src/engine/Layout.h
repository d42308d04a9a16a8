// Places a node's active children in a row, a column or a grid, from the upper left.
#pragma once

#include "engine/Geometry.h"

namespace glintfall {

class Node;

struct Layout {
    enum class Kind { Vertical, Horizontal, Grid };

    Kind kind = Kind::Vertical;
    Vec2 spacing;
    Insets padding;
    /// Where the children stand as a block when there is room left: (0, 0) lower left, (1, 1) upper right.
    Vec2 alignment = {0.5f, 0.5f};
    /// The node takes the length of its children: the width of a row, otherwise the height.
    bool fit = false;
    /// For a grid, whose children are given the cell's size.
    int columns = 1;
    Vec2 cellSize;

    void Arrange(Node& parent) const;
};

}  // namespace glintfall
