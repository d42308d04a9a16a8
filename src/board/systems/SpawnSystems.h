// The systems behind the spawn logs, which tell the refill when it may bring collectables onto the board.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

/// Starts the logs of leaves, coloured leaves, pots and butterflies empty.
class SpawnLogSystem final : public System {
public:
    explicit SpawnLogSystem(Contexts& contexts) : _state(contexts.gameState) {}

    void Initialize() override;

private:
    GameStateContext& _state;
};

/// Collects the water drops that reach an exit, and logs each so that a new one may come.
class WaterSystem final : public RuleSystem<GameEntity> {
public:
    explicit WaterSystem(Contexts& contexts) : RuleSystem(contexts, {GameMatcher::Position.Added()}) {}

    void Initialize() override;

private:
    bool Filter(GameEntity entity) override;
    void Execute(const std::vector<GameEntity>& drops) override;
};

}  // namespace glintfall
