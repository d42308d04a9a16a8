// What is seen when things on the board are swept, burst, broken or made. Positions are those of the layers.
#pragma once

#include <string_view>

#include "ecs/BoardTypes.h"
#include "engine/widgets/Image.h"
#include "presentation/board/effects/BoardEffect.h"

namespace glintfall {

/// A brush stroke over a row or a column.
class DestroyLineAnim final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    void Init(LineType lineType, GridItemColor color, Rect firstCell, Rect lastCell);

private:
    Image& _brushImage = Bind<Image>("brushImage");
    Image& _destroyLineImage = Bind<Image>("destroyLineImage");
};

/// The splash of a drop or a destroyer.
class DropDestroyAnim final : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    void StartAnimation(Vec2 beginSize, Vec2 targetSize, float duration, Node& debrisLayer);
    /// A balloon's: later, and as wide as the cells that it clears.
    void StartBurst(Node& debrisLayer);
};

/// The pop of a new destroyer, on its own visual.
class CreateDestroyerAnimation final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void StartAnimation(Vec2 beginSize, Vec2 endSize, float duration, Callback<> onFinish = {});
};

/// Flying splinters, shards or droplets. Its template is a `Particles` node whose `duration` outlasts them.
class DestructibleViewAnimationBase final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Plays the template at a place in a layer. False if it cannot be loaded.
    static bool PlayAt(Node& layer, std::string_view path, Vec2 position, float delay);
    /// Plays what the node's template names as its "debris", if anything, where the node is.
    static void PlayDebrisOf(const Node& node, Node& layer, float delay = 0);

    void Play(float delay) { StartTask(PlayDelayed(delay)); }

private:
    Task PlayDelayed(float delay);
};

}  // namespace glintfall
