// A cell of the board, or a step between two cells.
#pragma once

namespace glintfall {

struct IntVector2 {
    int x = 0;  ///< The column; 0 is the leftmost.
    int y = 0;  ///< The row; 0 is the top one, and rows grow downward.

    static constexpr IntVector2 Zero() { return {}; }

    friend constexpr bool operator==(IntVector2, IntVector2) = default;
    friend constexpr IntVector2 operator+(IntVector2 a, IntVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr IntVector2 operator-(IntVector2 a, IntVector2 b) { return {a.x - b.x, a.y - b.y}; }
};

}  // namespace glintfall
