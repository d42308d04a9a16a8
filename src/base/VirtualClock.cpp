#include "base/VirtualClock.h"

#include <cmath>

namespace glintfall {

DateTime VirtualClock::DefaultStart() {
    return *DateTime::FromFields({.year = 2026, .month = 3, .day = 2, .hour = 12});
}

void VirtualClock::ChangeUtcOffset(TimeSpan offset) {
    _changedAt = UtcNow();
    _earlierOffset = _offset;
    _offset = offset;
}

DateTime VirtualClock::UtcNow() const {
    // Whole milliseconds, so that sixty frames are exactly a second however many have been summed.
    constexpr int64_t TicksPerMillisecond = TimeSpan::TicksPerSecond / 1000;
    return _start + TimeSpan{std::llround(Time() * 1000) * TicksPerMillisecond};
}

}  // namespace glintfall
