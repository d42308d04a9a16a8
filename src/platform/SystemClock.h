// The clock of the real game: the machine's calendar, and frames paced to 60 a second.
#pragma once

#include <chrono>

#include "base/Clock.h"

namespace glintfall {

class SystemClock final : public Clock {
public:
    /// Sleeps until the next frame is due and starts it. After a stall or a pause the frame counts as a short
    /// one, so that nothing jumps.
    void WaitForNextFrame();
    /// Frames are still paced, but cover no time.
    void SetPaused(bool paused) { _paused = paused; }

    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utc) const override;

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _frameStart = Steady::now();
    Steady::time_point _frameDue = _frameStart;
    bool _paused = false;
};

}  // namespace glintfall
