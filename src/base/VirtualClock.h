// A clock that moves only when told to: for tests, the drive tool and the playtester.
#pragma once

#include <cmath>

#include "base/Clock.h"

namespace glintfall {

class VirtualClock final : public Clock {
public:
    static constexpr double FrameSeconds = 1.0 / FramesPerSecond;
    /// How many whole frames come nearest to that many seconds.
    static long FramesIn(double seconds) { return std::lround(seconds * FramesPerSecond); }

    /// 2026-03-02 12:00, a Monday.
    static DateTime DefaultStart();

    /// The zone is UTC until `ChangeUtcOffset` is called.
    explicit VirtualClock(DateTime start = DefaultStart()) : _start(start) {}

    /// Starts a frame of that length; the calendar moves with it.
    void Advance(double seconds = FrameSeconds) { CountFrame(seconds); }
    /// Moves the calendar alone, either way: time away from the game, or a player setting the clock.
    void Jump(TimeSpan span) { _start = _start + span; }
    /// From now on local time is that far ahead of UTC, as after a daylight-saving change.
    void ChangeUtcOffset(TimeSpan offset);

    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override { return utc < _changedAt ? _earlierOffset : _offset; }

private:
    DateTime _start;
    DateTime _changedAt;
    TimeSpan _earlierOffset;
    TimeSpan _offset;
};

}  // namespace glintfall
