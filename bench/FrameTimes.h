// For benchmarks of frames, where the worst matters as much as the median.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace glintfall {

inline double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void Report(benchmark::State& state, const std::string& unit, std::vector<double> values) {
    std::ranges::sort(values);
    state.counters["median_" + unit] = values[values.size() / 2];
    state.counters["p99_" + unit] = values[values.size() * 99 / 100];
    state.counters["worst_" + unit] = values.back();
}

}  // namespace glintfall
