// A virtual clock and a scheduler that a test steps frame by frame.
#pragma once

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

    void RunSeconds(double seconds) { RunFrames(VirtualClock::FramesIn(seconds)); }
};

}  // namespace glintfall
