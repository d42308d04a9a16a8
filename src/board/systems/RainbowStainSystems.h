// The rainbow stain: a marker that wanders over the board and collects what is destroyed on its cell.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class Random;

/// Places the stain on a level that has its goal, and moves it one cell after every move.
class RainbowStainPositionSystem final : public EndOfMoveSystem {
public:
    RainbowStainPositionSystem(Contexts& contexts, Random& random)
        : EndOfMoveSystem(contexts), _random(random) {}

    void Initialize() override;

private:
    void OnMoveEnded() override;

    Random& _random;
};

/// Keeps the number on the stain: what its goal still lacks, less what the current chain would collect.
class RainbowStainDisplayValueSystem final : public RuleSystem<GameEntity> {
public:
    explicit RainbowStainDisplayValueSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameMatcher::Selected.AddedOrRemoved()}) {}

    void Initialize() override { UpdateValue(); }

private:
    bool Filter(GameEntity entity) override { return entity.hasSelectable() && entity.hasPosition(); }
    void Execute(const std::vector<GameEntity>& /*entities*/) override { UpdateValue(); }

    void UpdateValue();
};

}  // namespace glintfall
