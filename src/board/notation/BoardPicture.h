// A whole board drawn as text, as level sources and rule tests do (docs/board-notation.md).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/notation/CellPicture.h"
#include "ecs/IntVector2.h"

namespace glintfall {

/// A mistake in a picture. The message names the row and column, counted from 1, and the reason.
class NotationError : public std::runtime_error {
public:
    NotationError(IntVector2 cell, std::string_view word, std::string_view reason);

    IntVector2 Cell() const { return _cell; }

private:
    IntVector2 _cell;
};

class BoardPicture {
public:
    /// A board of nothing but holes.
    BoardPicture(int columns, int rows);

    /// Throws NotationError.
    static BoardPicture Parse(const std::vector<std::string>& rows);

    /// One line a row, with the columns lined up.
    std::string ToText() const;

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(IntVector2 cell) const;
    /// Every cell, in reading order.
    std::vector<IntVector2> Cells() const;
    /// The cell's place in that order.
    size_t IndexOf(IntVector2 cell) const {
        return static_cast<size_t>(std::ptrdiff_t{cell.y} * _columns + cell.x);
    }

    CellPicture& operator[](IntVector2 cell) { return _cells.at(IndexOf(cell)); }
    const CellPicture& operator[](IntVector2 cell) const { return _cells.at(IndexOf(cell)); }

    bool operator==(const BoardPicture&) const = default;

private:
    int _columns;
    int _rows;
    std::vector<CellPicture> _cells;
};

}  // namespace glintfall
