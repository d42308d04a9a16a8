/*
 * Builds tweens as lists of timed steps; playing them is left to others. Custom makes a tween of
 * one step, the factories give it a function that reads the starting value, and Then, With and At
 * merge the steps of other tweens into this one. The steps stay sorted by start, _lastStart marks
 * where With joins in, and _duration reaches to the latest end.
 */
#include "engine/Tween.h"

#include <cassert>

#include "engine/widgets/Image.h"

namespace glintfall {
namespace {

/// A tween of the value that `get` and `set` reach on the node.
template <class Target, class Value>
Tween Towards(Target& node, Value to, float seconds, auto get, auto set) {
    // The outer function reads the starting value when the step begins, not when the tween is
    // built, and the inner one keeps it. The node is held by reference, which is why Custom
    // records its lifetime.
    return Tween::Custom(node, seconds, [=, &node]() -> Tween::Apply {
        const Value from = std::invoke(get, node);
        return [=, &node](float t) { std::invoke(set, node, Lerp(from, to, t)); };
    });
}

/// The same, to the value found plus `change`.
template <class Value>
Tween By(Node& node, Value change, float seconds, auto get, auto set) {
    // The goal too is worked out at the beginning: turning by 90 from a rotation of 30 ends at
    // 120.
    return Tween::Custom(node, seconds, [=, &node]() -> Tween::Apply {
        const Value from = std::invoke(get, node);
        return [=, &node](float t) { std::invoke(set, node, Lerp(from, from + change, t)); };
    });
}

// Goes by length, not by waypoint, so the speed is even across long and short segments. For (0,0),
// (10,0), (10,30) and a fraction of 0.5, 20 of 40 units are to go; the first segment uses 10, and
// a third of the second gives (10,10). There must be at least one point.
Vec2 PointOnPath(const std::vector<Vec2>& points, float fraction) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        length += (points[i] - points[i - 1]).Length();
    }
    float left = length * fraction;
    // From a fraction of 1 on, the loop is skipped and the last point is returned exactly, without
    // rounding.
    for (size_t i = 1; i < points.size() && fraction < 1; ++i) {
        const float segment = (points[i] - points[i - 1]).Length();
        // Strictly less, so at a fraction of zero or more a segment without length is passed over
        // and never divides.
        if (left < segment) {
            return Lerp(points[i - 1], points[i], left / segment);
        }
        left -= segment;
    }
    return points.back();
}

}  // namespace

Tween Tween::Move(Node& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::WorldPosition, &Node::SetWorldPosition);
}

Tween Tween::LocalMove(Node& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::LocalMoveX(Node& node, float to, float seconds) {
    return Towards(node, to, seconds, [](Node& moved) { return moved.LocalPosition().x; }, &Node::SetLocalX);
}

Tween Tween::LocalMoveY(Node& node, float to, float seconds) {
    return Towards(node, to, seconds, [](Node& moved) { return moved.LocalPosition().y; }, &Node::SetLocalY);
}

Tween Tween::LocalPath(Node& node, std::vector<Vec2> waypoints, float seconds) {
    return Custom(node, seconds, [&node, waypoints = std::move(waypoints)]() -> Apply {
        std::vector<Vec2> points = waypoints;
        // The node's own position leads the path, so even a single waypoint makes a line.
        points.insert(points.begin(), node.LocalPosition());
        return [&node, points](float t) { node.SetLocalPosition(PointOnPath(points, t)); };
    });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::Scale, [](Node& scaled, Vec2 scale) { scaled.SetScale(scale); });
}

Tween Tween::PunchScale(Node& node, float punch, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 seconds makes 5 swings. Two is the least, as the last one only
    // returns to rest.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // The scale offset at the end of each swing, with alternating sign and fading size. With 5
    // swings, a punch of 1 and an elasticity of 1 the peaks are 1, -0.8, 0.6, -0.4 and 0.
    const auto peak = [=](int swing) {
        const float fading = 1 - static_cast<float>(swing) / static_cast<float>(swings);
        const bool resting = swing < 0 || swing >= swings - 1;
        return resting ? 0 : punch * fading * (swing % 2 == 0 ? 1 : -elasticity);
    };
    const auto begin = [=, &node]() -> Apply {
        return [=, &node, rest = node.Scale()](float t) {
            const float progress = t * static_cast<float>(swings);
            const int swing = static_cast<int>(progress);
            const float eased = Evaluate(DefaultEase, progress - static_cast<float>(swing));
            // Goes from the previous peak to this one. At t = 1 both are zero, so the node ends at
            // the scale it started with.
            node.SetScale(rest + Vec2::Both(Lerp(peak(swing - 1), peak(swing), eased)));
        };
    };
    // Linear, because each swing is already eased by itself above.
    return Custom(node, seconds, begin).Eased(Ease::Linear);
}

Tween Tween::Resize(Node& node, Vec2 to, float seconds) {
    return Towards(node, to, seconds, &Node::Size, &Node::SetSize);
}

Tween Tween::RotateBy(Node& node, float degrees, float seconds) {
    return By(node, degrees, seconds, &Node::Rotation, &Node::SetRotation);
}

Tween Tween::Fade(Node& node, float alpha, float seconds) {
    return Towards(node, alpha, seconds, &Node::Alpha, &Node::SetAlpha);
}

Tween Tween::Tint(Image& image, Color to, float seconds) {
    return Towards(image, to, seconds, &Image::Tint, &Image::SetTint);
}

Tween Tween::Custom(const Owner& target, float seconds, std::function<Apply()> begin) {
    Tween tween;
    tween._targets.push_back(target.GetLifetime());
    tween.Insert({.duration = seconds, .begin = std::move(begin)});
    return tween;
}

Tween& Tween::Then(const Tween& next) {
    // Set before the merge, so that a With after this starts together with `next`. After 1 second
    // of A, Then(B) and With(C) both start at 1.
    _lastStart = _duration;
    return At(_lastStart, next);
}

Tween& Tween::With(const Tween& other) {
    return At(_lastStart, other);
}

Tween& Tween::At(float seconds, const Tween& other) {
    assert(other._loops == 1 && "only the outermost tween loops");
    // Steps are copied, so `other` is unchanged and can be used again.
    for (Step step : other._steps) {
        step.start += seconds;
        Insert(std::move(step));
    }
    _targets.insert(_targets.end(), other._targets.begin(), other._targets.end());
    _duration = std::max(_duration, seconds + other._duration);
    // Only this tween's own completion call is kept as such, so that of `other` becomes a timed
    // call at its end.
    return other._onComplete ? CallAt(seconds + other._duration, other._onComplete) : *this;
}

Tween& Tween::ThenWait(float seconds) {
    // A With after this runs during the wait.
    _lastStart = _duration;
    _duration += seconds;
    return *this;
}

Tween& Tween::ThenCall(std::function<void()> call) {
    _lastStart = _duration;
    return CallAt(_duration, std::move(call));
}

Tween& Tween::CallAt(float seconds, std::function<void()> call) {
    Insert({.start = seconds, .call = std::move(call)});
    return *this;
}

Tween& Tween::Eased(Ease ease) {
    // Replaces the ease of the steps present so far; steps added later keep their own.
    for (Step& step : _steps) {
        step.ease = ease;
    }
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    // All starts shift alike, so the order holds without sorting. The duration and _lastStart move
    // along, to keep later Then and With in line.
    for (Step& step : _steps) {
        step.start += seconds;
    }
    _duration += seconds;
    _lastStart += seconds;
    return *this;
}

Tween& Tween::OnUpdate(const std::function<void()>& call) {
    for (Step& step : _steps) {
        // Timed calls have no begin function and are left alone. For the others the call follows
        // each application, so steps that overlap each make it.
        if (step.begin) {
            step.begin = [begin = step.begin, call]() -> Apply {
                return [apply = begin(), call](float t) {
                    apply(t);
                    call();
                };
            };
        }
    }
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    _loops = count;
    _loopType = type;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    _onComplete = std::move(call);
    return *this;
}

void Tween::Insert(Step step) {
    _duration = std::max(_duration, step.start + step.duration);
    // Goes in after the steps with an equal start, so those that share a moment keep the order in
    // which they were added.
    const auto later = std::ranges::upper_bound(_steps, step.start, {}, &Step::start);
    _steps.insert(later, std::move(step));
}

}  // namespace glintfall
