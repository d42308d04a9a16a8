/*
 * Finds places by first fit, row by row from the top, and keeps the taken cells as one bitset a
 * row.
 */
#include "platform/sdl/PageSpace.h"

#include <algorithm>

namespace glintfall {

namespace {

size_t CellsFor(int pixels) {
    return (pixels + PageSpace::CellSide - 1) / PageSpace::CellSide;
}

}  // namespace

std::optional<SDL_Rect> PageSpace::Take(int width, int height) {
    const size_t across = CellsFor(width);
    const size_t down = CellsFor(height);
    for (size_t top = 0; top + down <= _rows.size(); ++top) {
        Row free = ~Row();
        for (size_t y = top; y < top + down; ++y) {
            free &= ~_rows[y];
        }
        // Keep only the cells with enough free ones to their right.
        for (size_t x = 1; x < across && free.any(); ++x) {
            // For three cells, 0111 becomes 0011 and then 0001: a bit stays only where a run of
            // three starts. Zeros move in at the far end, so no run passes the page's edge.
            free &= free >> 1;
        }
        if (free.any()) {
            int left = 0;
            while (!free[left]) {
                ++left;
            }
            const SDL_Rect place{left * CellSide, static_cast<int>(top) * CellSide, width, height};
            Flip(place);
            return place;
        }
    }
    return std::nullopt;
}

void PageSpace::GiveBack(const SDL_Rect& place) {
    Flip(place);
}

bool PageSpace::IsEmpty() const {
    return std::ranges::all_of(_rows, [](const Row& row) { return row.none(); });
}

// Taking and freeing are the same exclusive or, so GiveBack needs the very rectangle that Take
// returned. With x 32 and w 40, bits 2 to 4 flip.
void PageSpace::Flip(const SDL_Rect& place) {
    const Row columns = ~(~Row() << CellsFor(place.w)) << (place.x / CellSide);
    for (size_t y = place.y / CellSide; y < CellsFor(place.y + place.h); ++y) {
        _rows[y] ^= columns;
    }
}

}  // namespace glintfall
