// The systems that have the presentation show a change, and carry the game on when it has been shown.
#pragma once

#include "base/Owner.h"
#include "board/RuleSystem.h"

namespace glintfall {

class Random;

/// Owns the completions that it hands out, so that none of them reaches into a later level.
class AnimatingSystem : public RuleSystem<GameEntity> {
public:
    void TearDown() final { _animations.Cancel(); }

protected:
    using RuleSystem::RuleSystem;

    Scope _animations;
};

/// Hands the newly built board to the presentation.
class GameBoardViewSystem final : public System {
public:
    GameBoardViewSystem(Contexts& contexts, Random& random) : _contexts(contexts), _random(random) {}

    void Initialize() override;

private:
    Contexts& _contexts;
    Random& _random;
};

/// Opens the level: fades the board in, and starts its first fill or, if it has no chain, a shuffle.
class GameBoardAppearSystem final : public System {
public:
    GameBoardAppearSystem(Contexts& contexts, Random& random) : _contexts(contexts), _random(random) {}

    void Initialize() override { _visualsExist = false; }
    void Execute() override;
    void TearDown() override { _fade.Cancel(); }

private:
    bool TryStartFirstFill();

    Contexts& _contexts;
    Random& _random;
    /// The visuals are made later in the first frame than this system runs.
    bool _visualsExist = false;
    Scope _fade;
};

/// Draws the strokes of the swept lines. The first to end lets the destruction go on.
class AnimateDestroyLineSystem final : public AnimatingSystem {
public:
    explicit AnimateDestroyLineSystem(Contexts& contexts)
        : AnimatingSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

private:
    bool Filter(GameEntity /*entity*/) override { return _game.hasLinesToDestroy(); }
    void Execute(const std::vector<GameEntity>& entities) override;
};

/// Turns DestroyedBy into Destroyed, after the entity's destroy animation if it has one.
class AnimateDropsDestroySystem final : public AnimatingSystem {
public:
    explicit AnimateDropsDestroySystem(Contexts& contexts)
        : AnimatingSystem(contexts,
                          {GameMatcher::DestroyedBy.Added(), GameMatcher::LinesToDestroy.Removed()}) {}

private:
    bool Filter(GameEntity /*entity*/) override { return !_game.hasLinesToDestroy(); }
    void Execute(const std::vector<GameEntity>& entities) override;
};

/// Turns TargetPosition into Position when the entity has arrived.
class AnimatePositionSystem final : public AnimatingSystem {
public:
    explicit AnimatePositionSystem(Contexts& contexts)
        : AnimatingSystem(contexts, {GameMatcher::TargetPosition.Added()}) {}

private:
    bool Filter(GameEntity entity) override { return entity.hasTargetPosition(); }
    void Execute(const std::vector<GameEntity>& entities) override;
};

}  // namespace glintfall
