// For benchmarks of frames, where the worst matters as much as the median.
#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace glintfall {

/// The processor time of this thread, which other programs on the machine disturb less than the time of day.
inline double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double MillisecondsOf(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline void Report(benchmark::State& state, const std::string& unit, std::vector<double> values) {
    std::ranges::sort(values);
    state.counters["mean_" + unit] =
        std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
    state.counters["median_" + unit] = Median(values);
    state.counters["p99_" + unit] = values[values.size() * 99 / 100];
    state.counters["worst_" + unit] = values.back();
}

}  // namespace glintfall
