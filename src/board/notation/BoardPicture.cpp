/*
 * Converts a whole board between rows of text and a grid of cells. Parse splits each row at white
 * space, checks its length and leaves each word to CellPicture, adding the position to any error;
 * ToText goes the other way. The cells lie in one vector, row after row, and Cells and IndexOf
 * must agree on that order.
 */
#include "board/notation/BoardPicture.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace glintfall {
namespace {

std::vector<std::string> WordsOf(const std::string& row) {
    std::istringstream stream(row);
    // The empty braces make the end iterator. Runs of blanks count as one separator, so padded
    // columns read back unchanged.
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

NotationError::NotationError(IntVector2 cell, std::string_view word, std::string_view reason)
    : std::runtime_error(fmt::format("row {}, column {}: {}{}", cell.y + 1, cell.x + 1,
                                     word.empty() ? "" : fmt::format("\"{}\": ", word), reason)),
      _cell(cell) {}

BoardPicture::BoardPicture(int columns, int rows)
    : _columns(columns), _rows(rows), _cells(static_cast<size_t>(columns * rows), {.hole = true}) {}

BoardPicture BoardPicture::Parse(const std::vector<std::string>& rows) {
    // The first row sets the width for the whole board.
    const int columns = rows.empty() ? 0 : static_cast<int>(WordsOf(rows.front()).size());
    if (columns == 0) {
        throw NotationError({0, 0}, "", "the board has no cells");
    }
    BoardPicture picture(columns, static_cast<int>(rows.size()));
    for (int y = 0; y < picture.Rows(); ++y) {
        const std::vector<std::string> words = WordsOf(rows[static_cast<size_t>(y)]);
        if (const int length = static_cast<int>(words.size()); length != columns) {
            // Points at the first missing or surplus cell: with 7 columns, a row of 5 reports
            // column 6 and a row of 9 reports column 8.
            throw NotationError({std::min(length, columns), y}, "",
                                fmt::format("the row has {} cells, but the first has {}", length, columns));
        }
        for (int x = 0; const std::string& word : words) {
            const IntVector2 cell{x++, y};
            try {
                picture[cell] = CellPicture::Parse(word);
            } catch (const std::invalid_argument& error) {
                // CellPicture knows the reason but not the place, so the error is thrown anew with
                // both.
                throw NotationError(cell, word, error.what());
            }
        }
    }
    return picture;
}

std::string BoardPicture::ToText() const {
    size_t width = 0;
    for (const CellPicture& cell : _cells) {
        width = std::max(width, cell.ToText().size());
    }
    std::string text;
    for (IntVector2 cell : Cells()) {
        const std::string word = (*this)[cell].ToText();
        // The last word of a row is not padded, which avoids blanks at the end of the line.
        text += cell.x + 1 < _columns ? fmt::format("{:{}} ", word, width) : word + "\n";
    }
    return text;
}

bool BoardPicture::Contains(IntVector2 cell) const {
    return cell.x >= 0 && cell.x < _columns && cell.y >= 0 && cell.y < _rows;
}

std::vector<IntVector2> BoardPicture::Cells() const {
    std::vector<IntVector2> cells;
    for (int y = 0; y < _rows; ++y) {
        for (int x = 0; x < _columns; ++x) {
            cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace glintfall
