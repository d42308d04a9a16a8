/*
 * Keeps the preview in two steps joined by PositionsToDestroy: a change of Selected works the
 * cells out, and a change of the cells redraws the highlights. The first system has to run before
 * the second for both to happen in one frame.
 */
#include "chain/input/DestroyPreviewSystems.h"

#include "chain/Chain.h"
#include "chain/damage/Sweeps.h"

namespace glintfall {

UpdatePositionsToDestroySystem::UpdatePositionsToDestroySystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, {GameMatcher::Selected.AddedOrRemoved()}), _contexts(contexts) {}

void UpdatePositionsToDestroySystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    if (IsBoardBusy(_contexts)) {
        return;
    }
    GameContext& game = _contexts.game;
    // The old results go first, because FireDestroyers() appends lines and sets Rotated without
    // clearing what an earlier, longer chain left.
    RemovePositionsToDestroy(game);
    if (game.hasLinesToDestroy()) {
        game.RemoveLinesToDestroy();
    }
    for (GameEntity destroyer : game.GetGroup(GameMatcher::Rotated)) {
        destroyer.SetRotated(false);
    }
    FireDestroyers(game, GetChain(game), CrossWidth::Widening);
}

UpdateHighlightedFieldsSystem::UpdateHighlightedFieldsSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game, {GameMatcher::PositionsToDestroy.AddedOrRemoved()}),
      _game(contexts.game) {}

void UpdateHighlightedFieldsSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    for (GameEntity field : _game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Field)) {
        if (!field.isDestroyed()) {
            // Visits the fields that are not destroyed, so cells that left the preview go dark.
            // With no PositionsToDestroy, all of these do.
            field.SetHighlighted(_game.hasPositionsToDestroy() &&
                                 Contains(_game.positionsToDestroy().positions, field.position().value));
        }
    }
}

}  // namespace glintfall
