// Arranges boxes on as few and as small pages as it can.
#pragma once

#include <vector>

namespace glintfall {

struct Packing {
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    std::vector<Size> pages;
    /// One for each box, in the order given.
    std::vector<Place> places;
};

/// No box may be larger than `maxSide`.
Packing Pack(const std::vector<Packing::Size>& boxes, int maxSide);

}  // namespace glintfall
