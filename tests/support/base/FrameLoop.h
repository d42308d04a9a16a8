// A virtual clock and a scheduler that a test steps frame by frame.
#pragma once

#include <cmath>

#include "base/Scheduler.h"
#include "base/VirtualClock.h"

namespace glintfall {

struct FrameLoop {
    VirtualClock clock;
    Scheduler scheduler{clock};

    void RunFrames(long count) {
        for (long i = 0; i < count; ++i) {
            clock.Advance();
            scheduler.Update();
            scheduler.EndFrame();
        }
    }

    void RunSeconds(double seconds) { RunFrames(std::lround(seconds * VirtualClock::FramesPerSecond)); }
};

}  // namespace glintfall
