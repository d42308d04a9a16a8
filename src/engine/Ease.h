// The standard easing functions.
#pragma once

namespace glintfall {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    /// Stays at the start and jumps at the end.
    Step,
};

constexpr Ease DefaultEase = Ease::OutQuad;

/// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1.
float Evaluate(Ease ease, float t);

}  // namespace glintfall
