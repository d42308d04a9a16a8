/*
 * Maps progress to eased progress. Evaluate settles both ends first, then computes the curve; the
 * out and in-out forms call it again with the matching in-ease, so each such curve has one
 * formula.
 */
#include "engine/Ease.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace glintfall {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Turns the curve by half a circle: OutQuad at 0.25 is 1 - 0.75² = 0.4375.
float Mirrored(Ease in, float t) {
    return 1 - Evaluate(in, 1 - t);
}

// Runs the in-ease at double speed and half height, then its mirror image. InQuad gives 0.125 at
// 0.25 and 0.875 at 0.75.
float InAndOut(Ease in, float t) {
    return t < 0.5f ? Evaluate(in, 2 * t) / 2 : 1 - Evaluate(in, 2 - 2 * t) / 2;
}

/// A fall and three ever smaller hops, each a parabola.
float Bounce(float t) {
    struct Hop {
        float end;
        float apex;
        float height;
    };
    constexpr float Length = 2.75f;
    // At t = 0.5 this is 1.375, in the second hop: 1 - 0.25 + (1.375 - 1.5)² = 0.765625.
    // Neighbouring hops meet at height 1.
    const float at = t * Length;
    for (const Hop hop :
         {Hop{1, 0, 1}, {2, 1.5f, 1 / 4.f}, {2.5f, 2.25f, 1 / 16.f}, {Length, 2.625f, 1 / 64.f}}) {
        if (at < hop.end) {
            return 1 - hop.height + (at - hop.apex) * (at - hop.apex);
        }
    }
    return 1;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    constexpr float Overshoot = 1.70158f;
    // The exponential curves miss their ends slightly: InExpo would start at 2^-10, not 0.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Mirrored(Ease::InQuad, t);
        case Ease::InOutQuad: return InAndOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Mirrored(Ease::InCubic, t);
        case Ease::InOutCubic: return InAndOut(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return Mirrored(Ease::InSine, t);
        case Ease::InOutSine: return InAndOut(Ease::InSine, t);
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::OutExpo: return Mirrored(Ease::InExpo, t);
        // Dips below 0 early on, to about -0.088 at t = 0.5.
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::OutBack: return Mirrored(Ease::InBack, t);
        case Ease::OutElastic: return 1 + std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * Pi / 3);
        case Ease::OutBounce: return Bounce(t);
        case Ease::Step: break;
    }
    return 0;
}

}  // namespace glintfall
