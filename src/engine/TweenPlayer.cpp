/*
 * Advances each tween's clock and shows its steps at that time. `Play` wraps a tween in a shared
 * `RunningTween`; `Update` advances those that were there when the frame began, then drops the
 * ones that are over. Handles hold weak pointers, so a dropped tween reads as ended and calls on
 * it do nothing. Callbacks run in the middle of an advance and may kill the tween or destroy its
 * nodes, so `IsPlaying` is asked again before each step and before completion.
 */
#include "engine/TweenPlayer.h"

#include <algorithm>

namespace glintfall {

/// A tween and how far it has come. Any callback may end it, so it looks again after each step.
class RunningTween {
public:
    // `_states` is sized from `_tween`, so `_tween` must stay declared before it: members are
    // built in declaration order.
    RunningTween(const Owner& owner, Tween tween)
        : _owner(owner.GetLifetime()), _tween(std::move(tween)), _states(_tween._steps.size()) {}

    bool IsPlaying() const {
        return !_over && _owner.IsAlive() && std::ranges::all_of(_tween._targets, &Lifetime::IsAlive);
    }

    bool IsChanging(const Lifetime& target) const {
        return _tween._loops != Tween::Forever && std::ranges::count(_tween._targets, target) > 0 &&
               IsPlaying();
    }

    void Kill() { _over = true; }

    void Complete() {
        // Makes the current pass the last, even for an endless tween. A whole duration added to
        // the clock then carries it past the end and into `Finish`.
        _tween._loops = _pass + 1;
        Advance(_tween._duration);
    }

    void Advance(float seconds) {
        _time += seconds;
        while (IsPlaying() && _time + TimeTolerance >= _tween._duration) {
            Show(_tween._duration);
            _time -= _tween._duration;
            if (++_pass >= _tween._loops && _tween._loops != Tween::Forever) {
                Finish();
                return;
            }
            for (StepState& state : _states) {
                state.done = false;
            }
            // A pass of no length would meet the loop condition again at once, and an endless
            // tween would never leave.
            if (_tween._duration <= 0) {
                return;
            }
        }
        Show(_time);
    }

private:
    /// Frame times that sum to a duration must reach it, however they were rounded.
    static constexpr float TimeTolerance = 1e-4f;

    struct StepState {
        Tween::Apply apply;
        bool done = false;  // in this pass
    };

    /// Brings every step to where it is that far into the pass.
    void Show(float time) {
        const bool backward = _tween._loopType == LoopType::Yoyo && _pass % 2 == 1;
        for (size_t turn = 0; turn < _states.size() && IsPlaying(); ++turn) {
            const size_t index = backward ? _states.size() - 1 - turn : turn;
            const Tween::Step& step = _tween._steps[index];
            // A backward pass mirrors the start times: in a pass of 0.5 s, a step from 0 to 0.3 s
            // begins at 0.5 - 0 - 0.3 = 0.2 s.
            const float elapsed =
                time - (backward ? _tween._duration - step.start - step.duration : step.start);
            if (!_states[index].done && elapsed + TimeTolerance >= 0) {
                ShowStep(step, _states[index], elapsed, backward);
            }
        }
    }

    static void ShowStep(const Tween::Step& step, StepState& state, float elapsed, bool backward) {
        state.done = elapsed + TimeTolerance >= step.duration;
        if (step.begin) {
            // `begin` is called once and its result kept, so later passes replay from the same
            // starting value.
            if (!state.apply) {
                state.apply = step.begin();
            }
            // A step with no length is already done here, so nothing is divided by zero.
            const float progress = state.done ? 1 : elapsed / step.duration;
            state.apply(Evaluate(step.ease, backward ? 1 - progress : progress));
        } else if (step.call && !backward) {
            step.call();
        }
    }

    void Finish() {
        const bool completes = IsPlaying() && _tween._onComplete;
        // Set before the callback, so that the handle reads as ended inside it and a nested
        // `Complete` cannot finish twice. `completes` is worked out first because `IsPlaying`
        // turns false here.
        _over = true;
        if (completes) {
            _tween._onComplete();
        }
    }

    Lifetime _owner;
    Tween _tween;
    std::vector<StepState> _states;
    float _time = 0;
    int _pass = 0;
    bool _over = false;
};

bool TweenHandle::IsPlaying() const {
    const auto tween = _tween.lock();
    return tween && tween->IsPlaying();
}

void TweenHandle::Kill() {
    if (const auto tween = _tween.lock()) {
        tween->Kill();
    }
}

void TweenHandle::Complete() {
    if (const auto tween = _tween.lock()) {
        tween->Complete();
    }
}

Wait TweenHandle::Ended() const {
    return Until([handle = *this] { return !handle.IsPlaying(); });
}

TweenHandle TweenPlayer::Play(const Owner& owner, Tween tween) {
    TweenHandle handle;
    handle._tween = _running.emplace_back(std::make_shared<RunningTween>(owner, std::move(tween)));
    return handle;
}

bool TweenPlayer::IsChanging(const Owner& target) const {
    const Lifetime lifetime = target.GetLifetime();
    return std::ranges::any_of(_running, [&](const auto& tween) { return tween->IsChanging(lifetime); });
}

void TweenPlayer::Update(float seconds) {
    // By index: a callback may play more, and those wait for the next frame.
    for (size_t i = 0, count = _running.size(); i < count; ++i) {
        _running[i]->Advance(seconds);
    }
    std::erase_if(_running, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace glintfall
