/*
 * Measures the children as one block, places that block within the parent's padding, then walks
 * the children from its upper left. Measuring and placing use the same filter, so a skipped child
 * leaves no gap.
 */
#include "engine/Layout.h"

#include <ranges>

#include "engine/Node.h"

namespace glintfall {
namespace {

auto ArrangedChildren(const Node& parent) {
    return parent.Children() |
           std::views::filter([](const Node& child) { return child.IsActive() && !child.IgnoresLayout(); });
}

/// The size of the children as a block.
Vec2 Measure(const Layout& layout, const Node& parent) {
    Vec2 sum;
    Vec2 largest;
    int count = 0;
    for (const Node& child : ArrangedChildren(parent)) {
        const Vec2 size = child.Size();
        // Spacing goes between children only, so the first adds none.
        sum = sum + size + (count++ > 0 ? layout.spacing : Vec2());
        largest = {std::max(largest.x, size.x), std::max(largest.y, size.y)};
    }
    switch (layout.kind) {
        case Layout::Kind::Vertical: return {largest.x, sum.y};
        case Layout::Kind::Horizontal: return {sum.x, largest.y};
        case Layout::Kind::Grid: break;
    }
    // Rounds up, and needs `columns` to be at least 1. Five children in 3 columns take 2 rows;
    // with cells of 100 and spacing of 10 the block is 320 by 210.
    const int rows = (count + layout.columns - 1) / layout.columns;
    const Vec2 cells = {static_cast<float>(std::min(count, layout.columns)), static_cast<float>(rows)};
    return count == 0 ? Vec2() : (layout.cellSize + layout.spacing) * cells - layout.spacing;
}

}  // namespace

void Layout::Arrange(Node& parent) const {
    const Vec2 block = Measure(*this, parent);
    const Vec2 margins = {padding.left + padding.right, padding.top + padding.bottom};
    // Must come before the parent's rectangle is read below, since it changes that rectangle.
    if (fit) {
        const Vec2 size = parent.Size();
        const Vec2 needed = block + margins;
        parent.SetSize(kind == Kind::Horizontal ? Vec2{needed.x, size.y} : Vec2{size.x, needed.y});
    }

    const Rect area = parent.LocalRect();
    // The alignment shares out the room left over. If the block is too large that room is
    // negative, and 0.5 lets it stick out equally on both sides.
    const Vec2 lowerLeft =
        area.min + Vec2{padding.left, padding.bottom} + (area.Size() - margins - block) * alignment;
    Vec2 cursor;  // from the block's upper left, y down
    int column = 0;
    for (Node& child : ArrangedChildren(parent)) {
        if (kind == Kind::Grid) {
            child.SetSize(cellSize);
        }
        const Vec2 size = child.Size();
        // Converts from y down to y up: in a block 210 high, a child of 100 with the cursor at 110
        // has its lower edge at 0.
        Vec2 corner = {cursor.x, block.y - cursor.y - size.y};
        if (kind == Kind::Vertical) {
            corner.x = (block.x - size.x) * alignment.x;
        } else if (kind == Kind::Horizontal) {
            corner.y = (block.y - size.y) * alignment.y;
        }
        // Positions refer to the pivot, so the child's share of its own size is added to its lower
        // left corner.
        child.SetLocalPosition(lowerLeft + corner + size * child.Pivot());

        // `column` advances for grids only, as the other kinds stop before the increment.
        const bool endsRow = kind == Kind::Vertical || (kind == Kind::Grid && ++column % columns == 0);
        cursor =
            endsRow ? Vec2{0, cursor.y + size.y + spacing.y} : Vec2{cursor.x + size.x + spacing.x, cursor.y};
    }
}

}  // namespace glintfall
