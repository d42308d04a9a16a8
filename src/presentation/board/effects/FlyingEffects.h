// What flies off the board: collected items, a gun's bubble, and points. Positions are those of the layers.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ecs/GameContext.h"
#include "engine/widgets/Text.h"
#include "presentation/board/effects/BoardEffect.h"

namespace glintfall {

/// A picture that waits, hops aside and flies to its target.
class FlyingItem final : public BoardEffect {
public:
    static constexpr std::string_view TemplatePath = "Gameplay/FlyingItem";

    struct Style {
        float hopSeconds;
        float flightSeconds;
        bool hiddenWhileWaiting;
    };
    /// A copy of an item that has left the board.
    static constexpr Style Collected = {0.15f, 0.4f, false};
    /// What comes out of an item that stays: a fish, a bubble.
    static constexpr Style Released = {0.2f, 0.6f, true};

    using BoardEffect::BoardEffect;

    /// The role, among the template's sprites, of the picture that stands for a collected item.
    static std::string PictureOf(GameEntity item);

    void Fly(std::string_view picture, Style style, Vec2 from, Vec2 to, float delay);
};

/// A label of points, which rises from its cell and flies to the score counter.
class AnimatedScoreView final : public BoardEffect {
public:
    static constexpr std::string_view TemplatePath = "Gameplay/AnimatedPoints";

    using BoardEffect::BoardEffect;

    void Init(std::string_view points) { _scoreText.SetText(points); }
    /// Once the label has risen, it goes as soon as `isCutShort` holds.
    void Fly(Vec2 from, Vec2 to, std::function<bool()> isCutShort);

private:
    Text& _scoreText = Bind<Text>("scoreText");
};

}  // namespace glintfall
