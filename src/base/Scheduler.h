// Runs timed tasks and delayed and repeating calls on the frame loop.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Task.h"

namespace glintfall {

/// Whatever is due in one frame runs in the order in which it was started. To stop something before its owner
/// ends, start it with a `Scope` and cancel that.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();

    const Clock& GetClock() const { return _clock; }

    /// Runs the task at once, up to its first wait.
    void Start(const Owner& owner, Task task);
    /// Never calls inside this call: a delay of 0 means the next frame.
    void Delay(const Owner& owner, double seconds, std::function<void()> call);
    /// At most one call a frame; the rhythm does not drift.
    void Repeat(const Owner& owner, double firstDelay, double period, std::function<void()> call);
    void AtEndOfFrame(const Owner& owner, std::function<void()> call);

    /// Resumes what waits for a time or a condition. Called once a frame, after the clock has moved.
    void Update();
    /// Resumes what waits for the end of the frame. A wait begun in here ends with the next frame.
    void EndFrame();

private:
    struct Running;

    void Resume(Running& running);
    bool IsDue(const Running& running) const;
    Task CallRepeatedly(double firstDelay, double period, std::function<void()> call) const;

    const Clock& _clock;
    std::vector<std::unique_ptr<Running>> _running;
};

}  // namespace glintfall
