// The seeded source of every draw. The generator and its mapping to ranges are our own, so that a seed
// gives the same game with any compiler and library.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace glintfall {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next();
    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform in [min, max], both ends included.
    float Range(float min, float max);

    /// One element of a range that is not empty.
    decltype(auto) Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

    void Shuffle(auto& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[count - 1], items[Range(0, count)]);
        }
    }

private:
    uint64_t _state;
};

}  // namespace glintfall
