// Timed tasks: sequences in time written as straight code.
//
//     Task VersusPopup::CountDown() {
//         for (auto digit : {"3", "2", "1"}) {
//             _counter->SetText(digit);
//             co_await Seconds(1);
//         }
//     }
//
// A task takes its parameters by value, since it outlives the call, and is never a lambda with captures.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace glintfall {

/// What a suspended task waits for. `co_await` one of the functions below.
struct Wait {
    enum class Kind { Time, EndOfFrame, Condition };

    Kind kind = Kind::Time;
    double seconds = 0;
    std::function<bool()> condition;
};

/// At least one frame, and until that much frame time has passed.
inline Wait Seconds(double seconds) {
    return {.seconds = seconds};
}
inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
/// Tested at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

/// Does nothing until it is handed to `Scheduler::Start` or awaited by another task.
class [[nodiscard]] Task {
public:
    /// Where a chain of tasks that await each other stands.
    struct Suspension {
        std::coroutine_handle<> innermost;
        Wait wait;
    };

    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) {
            _handle.destroy();
        }
    }

    /// Makes this the outermost task of a chain that reports to `suspension`.
    void Attach(Suspension& suspension);
    bool IsDone() const;

private:
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

class Task::promise_type {
public:
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return Transfer{_caller}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    // The analyzer does not follow a coroutine's frame, and takes `_suspension` for unset here. Attach() sets
    // it before the task first runs.
    // NOLINTBEGIN(clang-analyzer-core.CallAndMessage)
    auto await_transform(Wait wait) {
        const bool over = wait.kind == Wait::Kind::Condition && wait.condition();
        *_suspension = {Handle::from_promise(*this), std::move(wait)};
        return Transfer{.ready = over};
    }

    /// The awaited temporary lives in the awaiting task's frame, and so dies with it.
    auto await_transform(Task&& inner) {
        inner.Attach(*_suspension);
        inner._handle.promise()._caller = Handle::from_promise(*this);
        return Transfer{inner._handle};
    }
    // NOLINTEND(clang-analyzer-core.CallAndMessage)

private:
    friend class Task;

    /// Suspends and goes on with `next`; by default that is whoever resumed us.
    struct Transfer {
        std::coroutine_handle<> next = std::noop_coroutine();
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return next; }
        void await_resume() const noexcept {}
    };

    Suspension* _suspension = nullptr;
    std::coroutine_handle<> _caller = std::noop_coroutine();
};

inline void Task::Attach(Suspension& suspension) {
    _handle.promise()._suspension = &suspension;
    suspension.innermost = _handle;
}

inline bool Task::IsDone() const {
    return _handle.done();
}

}  // namespace glintfall
