// The base of the level's reactive systems, which all work on the Game and GameState contexts.
#pragma once

#include <type_traits>

#include "ecs/Contexts.h"
#include "ecs/ReactiveSystem.h"

namespace glintfall {

template <class Entity>
class RuleSystem : public ReactiveSystem<Entity> {
protected:
    RuleSystem(Contexts& contexts, std::initializer_list<Trigger<Entity>> triggers)
        : ReactiveSystem<Entity>(ContextOf(contexts), triggers),
          _contexts(contexts),
          _game(contexts.game),
          _state(contexts.gameState) {}

    BoardPresentation& Presentation() const { return *_game.gameBoardView().view; }

    Contexts& _contexts;
    GameContext& _game;
    GameStateContext& _state;

private:
    static Context<Entity>& ContextOf(Contexts& contexts) {
        static_assert(std::is_same_v<Entity, GameEntity> || std::is_same_v<Entity, GameStateEntity>,
                      "the input systems are plain reactive systems");
        if constexpr (std::is_same_v<Entity, GameEntity>) {
            return contexts.game;
        } else {
            return contexts.gameState;
        }
    }
};

/// Runs once when a move has ended, that is, when the refill has found nothing more to fill.
class EndOfMoveSystem : public RuleSystem<GameStateEntity> {
protected:
    explicit EndOfMoveSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameStateMatcher::GameBoardRefill.Removed()}) {}

    virtual void OnMoveEnded() = 0;

private:
    void Execute(const std::vector<GameStateEntity>& /*entities*/) final { OnMoveEnded(); }
};

}  // namespace glintfall
