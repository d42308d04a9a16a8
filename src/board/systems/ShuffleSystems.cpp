#include "board/systems/ShuffleSystems.h"

#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

/// A shuffle booster can be set off while drops are still falling; it then waits for them.
bool IsShuffleRunning(const GameStateContext& state) {
    return state.isShuffle() && !state.isGameBoardRefill();
}

}  // namespace

void CheckStartShuffle(Contexts& contexts) {
    GameStateContext& state = contexts.gameState;
    if (!state.isInitialize() || state.isShuffle() || state.hasLevelResult()) {
        return;
    }
    if (Has3NeighbourSelectables(contexts.game)) {
        state.SetShuffle(!HasAvailableMoves(contexts.game));
    } else {
        state.SetLevelResult(LevelResult::NoMoreMoves);
    }
}

void ShuffleSystem::Execute() {
    if (!IsShuffleRunning(_state)) {
        return;
    }
    if (Has3NeighbourSelectables(_game)) {
        Recolor();
        return;
    }
    // The opening of the level and the booster start a shuffle without asking whether it can succeed.
    _state.SetShuffle(false);
    if (!_state.hasLevelResult()) {
        _state.SetLevelResult(LevelResult::NoMoreMoves);
    }
}

void ShuffleSystem::Recolor() {
    constexpr auto Placed =
        GameMatcher::AllOf(GameMatcher::Selectable, GameMatcher::Position).NoneOf(GameMatcher::Destroyed);
    for (const GameEntity entity : _game.GetGroup(Placed)) {
        if (!IsLocked(_game, entity.position().value)) {
            const GridItemColor color = ContextExtensions::RandomColor(_random, _game.gameBoard().maxColors);
            ContextExtensions::SetSelectableColor(entity, entity.fieldContent().type, color);
        }
    }
}

void EndShuffleSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    if (IsShuffleRunning(_state)) {
        _state.SetShuffle(!HasAvailableMoves(_game));
    }
}

}  // namespace glintfall
