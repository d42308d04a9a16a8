// A change over time, described as a value and then handed to `Play`. A sequence is a tween too.
//
//     Play(Tween::Scale(badge, 1.1f, 0.3f).Then(Tween::Scale(badge, 1, 0.2f)).OnComplete([this] { Count();
//     }));
//
// Each step starts from the value that it finds when its turn comes. A tween ends, without completing, when
// its owner or any node that it changes is gone.
#pragma once

#include <functional>
#include <vector>

#include "base/Owner.h"
#include "engine/Ease.h"
#include "engine/Geometry.h"

namespace glintfall {

class Image;
class Node;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int Forever = -1;

    /// Takes the eased progress, from 0 to 1.
    using Apply = std::function<void(float)>;

    /// An empty sequence.
    Tween() = default;

    /// To a world position.
    static Tween Move(Node& node, Vec2 to, float seconds);
    static Tween LocalMove(Node& node, Vec2 to, float seconds);
    static Tween LocalMoveX(Node& node, float to, float seconds);
    static Tween LocalMoveY(Node& node, float to, float seconds);
    /// From where the node is through the waypoints, in straight lines at an even pace before easing.
    static Tween LocalPath(Node& node, std::vector<Vec2> waypoints, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2::Both(to), seconds); }
    /// Swings about the current scale, ever less. `vibrato` is swings a second (at least two in all);
    /// `elasticity` is how far the swings go below the current scale, from 0 to 1.
    static Tween PunchScale(Node& node, float punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween Resize(Node& node, Vec2 to, float seconds);
    static Tween RotateBy(Node& node, float degrees, float seconds);
    /// The node with all below it.
    static Tween Fade(Node& node, float alpha, float seconds);
    /// The image alone.
    static Tween Tint(Image& image, Color to, float seconds);
    /// Anything else. `begin` is called when the step's turn comes, to note the starting value.
    static Tween Custom(const Owner& target, float seconds, std::function<Apply()> begin);

    /// After all so far.
    Tween& Then(const Tween& next);
    /// Together with the step added last.
    Tween& With(const Tween& other);
    Tween& At(float seconds, const Tween& other);
    Tween& ThenWait(float seconds);
    Tween& ThenCall(std::function<void()> call);
    Tween& CallAt(float seconds, std::function<void()> call);

    /// These three act on every step so far.
    Tween& Eased(Ease ease);
    Tween& Delayed(float seconds);
    Tween& OnUpdate(const std::function<void()>& call);

    /// `count` passes in all, or `Forever`. Only the outermost tween loops.
    Tween& Loops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> call);

    /// Of one pass.
    float Duration() const { return _duration; }

private:
    friend class RunningTween;

    struct Step {
        float start = 0;
        float duration = 0;
        Ease ease = DefaultEase;
        std::function<Apply()> begin;  // either this
        std::function<void()> call;    // or this
    };

    void Insert(Step step);

    std::vector<Step> _steps;  // by start time
    std::vector<Lifetime> _targets;
    float _duration = 0;
    float _lastStart = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::function<void()> _onComplete;
};

}  // namespace glintfall
