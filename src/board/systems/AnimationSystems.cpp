/*
 * Starts animations through the presentation and lets their completions change the game
 * afterwards. A moving entity keeps TargetPosition until OnMoveCompleted gives it Position, and
 * one with a destroy animation is marked Destroyed when that ends. Swept lines come first:
 * LinesToDestroy holds back AnimateDropsDestroySystem until a stroke has ended and removed it.
 */
#include "board/systems/AnimationSystems.h"

#include "board/BoardPresentation.h"
#include "board/GameBoardLogic.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

void OnDestroyAnimationCompleted(GameEntity entity) {
    // The entity may already be gone when its animation ends.
    if (entity.IsEnabled()) {
        entity.SetDestroyed(true);
    }
}

void OnMoveCompleted(GameEntity entity) {
    if (entity.hasTargetPosition()) {
        const IntVector2 cell = entity.targetPosition().value;
        entity.RemoveTargetPosition();
        entity.AddPosition(cell);
    }
}

}  // namespace

void GameBoardViewSystem::Initialize() {
    _contexts.game.gameBoardView().view->Init(_contexts, _random);
}

void GameBoardAppearSystem::Execute() {
    GameStateContext& state = _contexts.gameState;
    // The first call only sets the flag and leaves; the second opens the level, and
    // isIntroAnimationCompleted() stops the later ones.
    if (!std::exchange(_visualsExist, true) || state.isIntroAnimationCompleted()) {
        return;
    }
    // Pausing comes before the fade, so that even a completion that came at once would leave the
    // game running.
    state.SetPaused(true);
    _contexts.game.gameBoardView().view->FadeBoardIn({_fade, [&state] { state.SetPaused(false); }});
    if (TryStartFirstFill()) {
        state.SetGameBoardRefill(true);
    } else {
        state.SetShuffle(!HasAvailableMoves(_contexts.game));
    }
    state.SetInitialize(true);
    state.SetIntroAnimationCompleted(true);
}

/// One new item is enough: its arrival starts the refill, which does the rest.
bool GameBoardAppearSystem::TryStartFirstFill() {
    const GameContext& game = _contexts.game;
    // Only x advances, so a single row is searched, and the first unlocked cell that the grid left
    // without content is taken.
    for (IntVector2 cell; cell.x < game.gameBoard().columns; ++cell.x) {
        if (FindLive(game, cell, GameBoardEntityType::Field).isInitialColorDop() && !IsLocked(game, cell)) {
            RefillWithNewItem(_contexts, _random, cell, game.gameBoard().maxColors);
            return true;
        }
    }
    return false;
}

void AnimateDestroyLineSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    const auto releaseItems = [this] {
        // Each line's stroke calls this, so with three lines the last two calls find the component
        // gone.
        if (_game.hasLinesToDestroy()) {
            _game.RemoveLinesToDestroy();
        }
    };
    // A copy, because a completion may remove the component while the loop still runs.
    const std::vector<Line> lines = _game.linesToDestroy().lines;
    for (const Line& line : lines) {
        Presentation().AnimateDestroyLine(line, {_animations, releaseItems});
    }
}

void AnimateDropsDestroySystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    // Not the collected entities: those marked while strokes were drawn have been dropped by the filter.
    for (const GameEntity entity : _game.GetGroup(GameMatcher::DestroyedBy.NoneOf(GameMatcher::Destroyed))) {
        if (!entity.hasDropDestroyAnim()) {
            entity.SetDestroyed(true);
            continue;
        }
        if (entity.hasSelected()) {
            entity.RemoveSelected();
        }
        Presentation().AnimateDropDestroy(entity,
                                          {_animations, [entity] { OnDestroyAnimationCompleted(entity); }});
    }
}

void AnimatePositionSystem::Execute(const std::vector<GameEntity>& entities) {
    for (const GameEntity entity : entities) {
        Presentation().AnimateMove(entity, {_animations, [entity] { OnMoveCompleted(entity); }});
    }
}

}  // namespace glintfall
