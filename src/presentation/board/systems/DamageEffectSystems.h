// The systems that make pieces fly off what is hit. Both must run before a destroyed item loses its visual.
#pragma once

#include "presentation/board/systems/ViewSystem.h"

namespace glintfall {

/// Plays the effect that the rules gave the item, at the healths that they chose.
class AnimateDestructibleSystem final : public EachVisualSystem {
public:
    explicit AnimateDestructibleSystem(Contexts& contexts)
        : EachVisualSystem(contexts, {GameMatcher::AnimateDestructible.Added()}) {}

private:
    bool Filter(GameEntity entity) override {
        return entity.hasDamageAnim() && entity.isAnimateDestructible();
    }
    void Update(GameEntity entity, Node& visual) override;
};

/// Plays the debris that an item's own template names, when the item is chipped and when it leaves.
class DebrisSystem final : public EachVisualSystem {
public:
    explicit DebrisSystem(Contexts& contexts)
        : EachVisualSystem(contexts, {GameMatcher::Health.Added(), GameMatcher::Destroyed.Added()}) {}

private:
    bool Filter(GameEntity entity) override { return entity.isDestroyed() || !entity.hasDestroyedBy(); }
    void Update(GameEntity entity, Node& visual) override;
};

}  // namespace glintfall
