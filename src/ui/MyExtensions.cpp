/*
 * Builds a there-and-back scale animation as one looping tween.
 */
#include "ui/MyExtensions.h"

#include "engine/Node.h"

namespace glintfall::MyExtensions {

TweenHandle StartJumpScaling(Node& obj, Vec2 targetZoom, float duration, int count, Callback<> onFinish,
                             Callback<> onHalfTargetZoom) {
    // Each way takes half of `duration`: 0.4 with a count of 3 runs 1.2 seconds. A count of 0
    // still plays once.
    return obj.Play(Tween::Scale(obj, targetZoom, duration / 2)
                        .Then(Tween::Scale(obj, obj.Scale(), duration / 2))
                        .CallAt(0, std::move(onHalfTargetZoom))
                        .Loops(std::max(1, count))
                        .OnComplete(std::move(onFinish)));
}

}  // namespace glintfall::MyExtensions
