// Long chains earn line destroyers, and fired line destroyers earn balloons. What a move has earned is made
// of random drops when it ends.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class Random;

class CheckIsLineDestroyerToBeCreatedSystem final : public RuleSystem<GameEntity> {
public:
    explicit CheckIsLineDestroyerToBeCreatedSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const std::vector<GameEntity>& chain) override;
};

class CheckIsNeighbourDestroyerToBeCreatedSystem final : public RuleSystem<GameEntity> {
public:
    explicit CheckIsNeighbourDestroyerToBeCreatedSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const std::vector<GameEntity>& lineDestroyers) override;
};

class CreateLineDestroyerSystem final : public EndOfMoveSystem {
public:
    CreateLineDestroyerSystem(Contexts& contexts, Random& random)
        : EndOfMoveSystem(contexts), _random(random) {}

private:
    void OnMoveEnded() override;

    Random& _random;
};

class CreateNeighbourDestroyerSystem final : public EndOfMoveSystem {
public:
    CreateNeighbourDestroyerSystem(Contexts& contexts, Random& random)
        : EndOfMoveSystem(contexts), _random(random) {}

private:
    void OnMoveEnded() override;

    Random& _random;
};

/// How many line destroyers a chain of that many drops earns.
int LineDestroyersEarned(int chainLength);

/// These turn a random drop of a board at rest into a destroyer; no entity when there is no drop.
GameEntity CreateRandomLineDestroyer(GameContext& game, Random& random);
GameEntity CreateRandomNeighbourDestroyer(GameContext& game, Random& random);

}  // namespace glintfall
