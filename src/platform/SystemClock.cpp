/*
 * Paces frames by sleeping until a due time, measures how long each really took, and converts the
 * system's time to the game's date types.
 */
#include "platform/SystemClock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace glintfall {

void SystemClock::WaitForNextFrame() {
    constexpr auto FrameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / FramesPerSecond;
    constexpr double LongestFrameSeconds = 0.1;

    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame starts
    // afresh.
    _frameDue = std::max(_frameDue + FrameLength, Steady::now());
    std::this_thread::sleep_until(_frameDue);

    const Steady::time_point now = Steady::now();
    const double seconds = std::chrono::duration<double>(now - _frameStart).count();
    // A frame measured at 2 seconds after a stall counts as 0.1.
    CountFrame(_paused ? 0 : std::min(seconds, LongestFrameSeconds));
    // Moves on even while paused, so the paused time is not charged to a later frame.
    _frameStart = now;
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUnixSeconds(0) + TimeSpan{sinceEpoch.count()};
}

TimeSpan SystemClock::UtcOffsetAt(DateTime utc) const {
    const std::time_t moment = utc.UnixSeconds();
    std::tm local{};
    // If the system cannot convert the moment, local time is taken to be UTC.
    return TimeSpan::FromSeconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace glintfall
