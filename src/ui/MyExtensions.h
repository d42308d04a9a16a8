// Small animations that the board and the menus share.
#pragma once

#include "base/Callback.h"
#include "engine/TweenPlayer.h"

namespace glintfall::MyExtensions {

/// Scales the node to `targetZoom` and back to the scale it has now, `count` times (at least once), each in
/// `duration` seconds. `onHalfTargetZoom` is called as each pass starts.
TweenHandle StartJumpScaling(Node& obj, Vec2 targetZoom, float duration, int count = 1,
                             Callback<> onFinish = {}, Callback<> onHalfTargetZoom = {});

}  // namespace glintfall::MyExtensions
