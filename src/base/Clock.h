// The only source of time: the length of the frame, and the local calendar time.
#pragma once

#include <cstdint>

#include "base/DateTime.h"

namespace glintfall {

class Clock {
public:
    /// The frame rate that the game asks for.
    static constexpr int FramesPerSecond = 60;

    virtual ~Clock() = default;

    /// Seconds that the current frame covers.
    float DeltaTime() const { return static_cast<float>(_deltaTime); }
    /// Seconds of all frames so far. It stands still while the app is paused and ignores the calendar.
    double Time() const { return _time; }

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at the given moment.
    virtual TimeSpan UtcOffsetAt(DateTime utc) const = 0;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffsetAt(utc); }

    /// The stored form of a local time: its UTC ticks, with the top bit marking it as local.
    int64_t Pack(DateTime local) const;
    /// Also reads the forms marked as UTC or not at all, whose ticks are taken as they stand.
    DateTime Unpack(int64_t packed) const;

protected:
    void CountFrame(double seconds) {
        _deltaTime = seconds;
        _time += seconds;
    }

private:
    double _deltaTime = 0;
    double _time = 0;
};

}  // namespace glintfall
