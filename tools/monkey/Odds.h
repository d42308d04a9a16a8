// The monkey's ways of drawing lots.
#pragma once

#include <iterator>

#include "base/Random.h"

namespace glintfall {

inline bool OneIn(Random& random, int count) {
    return random.Range(0, count) == 0;
}

/// One of the items, each as often as its weight says. There must be one that weighs something.
auto& PickWeighted(Random& random, auto& items, auto weightOf) {
    float total = 0;
    for (const auto& item : items) {
        total += weightOf(item);
    }
    float left = random.Range(0.f, total);
    auto* picked = &*std::begin(items);
    for (auto& item : items) {
        if (const float weight = weightOf(item); weight > 0 && left >= 0) {
            picked = &item;
            left -= weight;
        }
    }
    return *picked;
}

}  // namespace glintfall
