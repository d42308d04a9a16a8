#include "base/Random.h"

#include <cmath>

namespace glintfall {

// SplitMix64: one word of state, and neighbouring seeds give unrelated sequences.
uint64_t Random::Next() {
    uint64_t bits = (_state += 0x9E3779B97F4A7C15);
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // With 64 bits drawn for a span of at most 32, the remainder's bias is below one in four billion.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr uint64_t Steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & Steps) / Steps);
}

}  // namespace glintfall
