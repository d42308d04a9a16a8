// Moves every playing tween on, once a frame.
#pragma once

#include <memory>
#include <vector>

#include "base/Task.h"
#include "engine/Tween.h"

namespace glintfall {

class RunningTween;

/// Dropping the handle does not stop the tween. A default one stands for a tween that is over.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsPlaying() const;
    /// Stops where it is; it does not complete.
    void Kill();
    /// Jumps to the end of the pass and completes.
    void Complete();
    /// `co_await Play(tween).Ended();`
    Wait Ended() const;

private:
    friend class TweenPlayer;

    std::weak_ptr<RunningTween> _tween;
};

class TweenPlayer {
public:
    /// The first step is taken by the next `Update`.
    TweenHandle Play(const Owner& owner, Tween tween);
    void Update(float seconds);

    /// Whether a tween that will come to an end is changing the target.
    bool IsChanging(const Owner& target) const;

private:
    std::vector<std::shared_ptr<RunningTween>> _running;
};

}  // namespace glintfall
