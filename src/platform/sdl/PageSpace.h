// Which parts of a texture page are taken. It counts in cells, so that what one picture gives back fits
// others.
#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include <SDL.h>

namespace glintfall {

class PageSpace {
public:
    static constexpr int Width = 2048;
    static constexpr int CellSide = 16;

    /// `height` is a multiple of `CellSide`.
    explicit PageSpace(int height) : _rows(height / CellSide) {}

    /// The topmost free place of that size, if there is one.
    std::optional<SDL_Rect> Take(int width, int height);
    void GiveBack(const SDL_Rect& place);
    bool IsEmpty() const;

private:
    using Row = std::bitset<Width / CellSide>;

    void Flip(const SDL_Rect& place);

    /// A set bit is a taken cell.
    std::vector<Row> _rows;
};

}  // namespace glintfall
