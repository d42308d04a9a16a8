// What a booster shows before it strikes. Positions are those of the layers.
#pragma once

#include "presentation/board/effects/BoardEffect.h"

namespace glintfall {

/// The hammer.
class ScraperBoosterAnim final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    /// Grows and shrinks back where it stands.
    void StartScaleAnim(Vec2 targetScale, float duration, Callback<> next);
    /// Flies there, knocks twice and ends.
    void StartAnimation(Vec2 endPos, float duration);
};

/// A figure that comes in from afar, waits at the start of a line, and sweeps along it leaving a trail. Its
/// template holds the `figure`, and a `mask` that has its pivot where the `trail` in it begins.
class SweepingBoosterAnim : public BoardEffect {
public:
    void StartAnimation(Vec2 beginPosition, Vec2 endPosition, float duration);

protected:
    struct Style {
        /// (1, 0) along a row, (0, 1) along a column. The figure comes in from that side.
        Vec2 axis;
        Vec2 positionOffset;
        float entrySeconds;
        float waitSeconds;
    };

    SweepingBoosterAnim(Node& node, Callback<> onFinish, const Style& style)
        : BoardEffect(node, std::move(onFinish)), _style(style) {}

private:
    void SetLength(Node& node, float length) const;

    Style _style;
    Node& _figure = Bind("figure");
    Node& _mask = Bind("mask");
    Node& _trail = Bind("trail");
};

class SharkBoosterAnim final : public SweepingBoosterAnim {
public:
    SharkBoosterAnim(Node& node, Callback<> onFinish)
        : SweepingBoosterAnim(node, std::move(onFinish),
                              {.axis = {1, 0}, .entrySeconds = 0.4f, .waitSeconds = 0.6f}) {}
};

class SnakeBoosterAnim final : public SweepingBoosterAnim {
public:
    SnakeBoosterAnim(Node& node, Callback<> onFinish)
        : SweepingBoosterAnim(
              node, std::move(onFinish),
              {.axis = {0, 1}, .positionOffset = {0, 40}, .entrySeconds = 0.8f, .waitSeconds = 1}) {}
};

/// Differs from the snake in its template alone.
using HandpaintBoosterAnim = SnakeBoosterAnim;

/// Swells and turns once. The node stays.
class RainbowBoosterAnim final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void StartAnimation(Vec2 beginSize, Vec2 targetSize, Callback<> onFinish);
};

}  // namespace glintfall
