// Recolours a board without a chain, once a frame, until it has one.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class Random;

/// For a board at rest: starts a shuffle if it has no chain, or ends the level if it can never have one.
void CheckStartShuffle(Contexts& contexts);

class StartShuffleSystem final : public EndOfMoveSystem {
public:
    explicit StartShuffleSystem(Contexts& contexts) : EndOfMoveSystem(contexts) {}

private:
    void OnMoveEnded() override { CheckStartShuffle(_contexts); }
};

class ShuffleSystem final : public System {
public:
    ShuffleSystem(Contexts& contexts, Random& random)
        : _game(contexts.game), _state(contexts.gameState), _random(random) {}

    void Execute() override;

private:
    void Recolor();

    GameContext& _game;
    GameStateContext& _state;
    Random& _random;
};

class EndShuffleSystem final : public RuleSystem<GameEntity> {
public:
    explicit EndShuffleSystem(Contexts& contexts) : RuleSystem(contexts, {GameMatcher::Selectable.Added()}) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasSelectable(); }
    void Execute(const std::vector<GameEntity>& entities) override;
};

}  // namespace glintfall
