// Arithmetic on counts that a stored file or the server can have set to anything.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace glintfall {

/// The nearest `int`.
constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int count, int amount) {
    return Saturate(int64_t{count} + amount);
}

}  // namespace glintfall
