/*
 * Keeps started tasks in a list in starting order and resumes each when its wait is over. Start
 * runs a task to its first wait, Update then serves times and conditions, and EndFrame serves
 * end-of-frame waits. Delayed and repeating calls are small coroutines that take the same path.
 */
#include "base/Scheduler.h"

namespace glintfall {
namespace {

/// Sixty frames of 1/60 s must count as a second, whichever way their sum was rounded.
constexpr double TimeTolerance = 1e-6;

Task CallAfter(Wait wait, std::function<void()> call) {
    co_await std::move(wait);
    call();
}

}  // namespace

struct Scheduler::Running {
    Lifetime lifetime;
    Task task;
    Task::Suspension suspension;
    double suspendedAt = 0;

    bool IsOver() const { return !lifetime.IsAlive() || task.IsDone(); }
};

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {}

Scheduler::~Scheduler() = default;

void Scheduler::Start(const Owner& owner, Task task) {
    auto running = std::make_unique<Running>(owner.GetLifetime(), std::move(task));
    // The task keeps the address of this suspension, so each Running stays in its own heap block
    // while the list grows.
    running->task.Attach(running->suspension);
    // If the owner has already ended, the task is destroyed without running.
    if (!running->IsOver()) {
        Resume(*_running.emplace_back(std::move(running)));
    }
}

void Scheduler::Delay(const Owner& owner, double seconds, std::function<void()> call) {
    Start(owner, CallAfter(Seconds(seconds), std::move(call)));
}

void Scheduler::Repeat(const Owner& owner, double firstDelay, double period, std::function<void()> call) {
    Start(owner, CallRepeatedly(firstDelay, period, std::move(call)));
}

void Scheduler::AtEndOfFrame(const Owner& owner, std::function<void()> call) {
    Start(owner, CallAfter(EndOfFrame(), std::move(call)));
}

void Scheduler::Update() {
    // By index: a task may start others.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        // The count was taken before the loop, so tasks started during it wait for a later pass.
        if (Running& running = *_running[i]; !running.IsOver() && IsDue(running)) {
            Resume(running);
        }
    }
    // The one place where entries leave the list; a task that ends in EndFrame stays until the
    // next Update.
    std::erase_if(_running, [](const auto& running) { return running->IsOver(); });
}

void Scheduler::EndFrame() {
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        Running& running = *_running[i];
        if (!running.IsOver() && running.suspension.wait.kind == Wait::Kind::EndOfFrame) {
            Resume(running);
        }
    }
}

void Scheduler::Resume(Running& running) {
    running.suspendedAt = _clock.Time();
    // Resumes the deepest awaited task; when that finishes, control passes straight to its caller.
    running.suspension.innermost.resume();
}

bool Scheduler::IsDue(const Running& running) const {
    const Wait& wait = running.suspension.wait;
    const double waited = _clock.Time() - running.suspendedAt;
    switch (wait.kind) {
        // Without the first test, the tolerance would make a wait of 0 due before the clock has
        // moved.
        case Wait::Kind::Time: return waited > 0 && waited + TimeTolerance >= wait.seconds;
        case Wait::Kind::Condition: return wait.condition();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

Task Scheduler::CallRepeatedly(double firstDelay, double period, std::function<void()> call) const {
    for (double due = _clock.Time() + firstDelay;; due += period) {
        // Measured from the planned time: with a period of 0.5, a call that comes 0.02 late is
        // followed by a wait of 0.48. A negative wait still takes a frame.
        co_await Seconds(due - _clock.Time());
        call();
    }
}

}  // namespace glintfall
