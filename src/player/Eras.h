// Where the eras of the map begin. The first, which begins at level 1, has the index 0.
#pragma once

#include <algorithm>
#include <array>

namespace glintfall::Eras {

/// The first level of every era but the first.
constexpr std::array Starts = {21, 51, 81, 121, 161, 201, 251, 301, 351, 401, 451, 501, 601};

constexpr int IndexOf(int level) {
    return static_cast<int>(std::ranges::upper_bound(Starts, level) - Starts.begin());
}

constexpr bool IsStart(int level) {
    return std::ranges::binary_search(Starts, level);
}

/// The first era is never entered, so the scrolls begin with the second.
constexpr int ScrollIndexOf(int level) {
    return std::max(IndexOf(level) - 1, 0);
}

}  // namespace glintfall::Eras
