/*
 * Turns touches into Selected components, whose order numbers make up the chain. Execute() checks
 * that the board takes touches, then ProcessInput() reads the chain anew for each one, so several
 * touches in one frame build on each other. CanSelectEntity() holds the rule for a single step and
 * changes nothing, so a search for chains can use it too.
 */
#include "chain/input/TouchDownInputSystem.h"

#include "board/GameBoardLogic.h"
#include "chain/Chain.h"

namespace glintfall {
namespace {

/// A drop on the rainbow stain goes with every colour.
bool AreOfSameColor(const GameContext& game, GameEntity a, GameEntity b) {
    return a.selectable().color == b.selectable().color ||
           GameBoardLogic::IsRainbowStainPosition(game, a.position().value) ||
           GameBoardLogic::IsRainbowStainPosition(game, b.position().value);
}

}  // namespace

TouchDownInputSystem::TouchDownInputSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input, {InputMatcher::TouchDownInput.Added()}), _contexts(contexts) {}

// Touches go whether or not they were used, so one made on a busy board is not replayed later.
void TouchDownInputSystem::Cleanup() {
    for (InputEntity touch : _contexts.input.GetGroup(InputMatcher::TouchDownInput)) {
        touch.Destroy();
    }
}

bool TouchDownInputSystem::CanSelectEntity(const GameContext& game, GameEntity entity,
                                           const std::vector<GameEntity>& chain) {
    if (entity.isDestroyed() || entity.isDisabled() || !entity.hasSelectable()) {
        return false;
    }
    if (chain.empty()) {
        return true;
    }
    const IntVector2 cell = entity.position().value;
    const IntVector2 lastCell = chain.back().position().value;
    // The colour to match is that of the last drop that has one, which need not be the last drop
    // of the chain. Until there is such a drop, colour is no bar.
    const GameEntity colorDrop = LastSelectedColorDrop(game, chain);
    // Both cells are checked for a lock. A locked drop can be picked first, as an empty chain
    // skips this test, but nothing can follow it.
    return GameBoardLogic::AreNeighbours(lastCell, cell) && !GameBoardLogic::IsLocked(game, cell) &&
           !GameBoardLogic::IsLocked(game, lastCell) &&
           (!colorDrop || AreOfSameColor(game, colorDrop, entity));
}

void TouchDownInputSystem::Execute(const std::vector<InputEntity>& entities) {
    if (!TakesTouches()) {
        return;
    }
    for (InputEntity touch : entities) {
        ProcessInput(touch.touchDownInput().position);
    }
}

bool TouchDownInputSystem::TakesTouches() const {
    // The stain's cell decides which colours go together, so no touch is taken while it travels.
    const bool stainTravels = GameBoardLogic::GetRainbowStain(_contexts.game).hasTargetPosition();
    return !IsBoardBusy(_contexts) && ChosenBooster(_contexts.gameState) == BoosterType::None &&
           !stainTravels;
}

void TouchDownInputSystem::ProcessInput(IntVector2 cell) {
    const GameContext& game = _contexts.game;
    const std::vector<GameEntity> chain = GetChain(game);
    // Starting from -1 gives the first drop the order 0.
    const int lastOrder = chain.empty() ? -1 : chain.back().selected().order;

    const auto touched =
        std::ranges::find(chain, cell, [](GameEntity drop) { return drop.position().value; });
    if (touched != chain.end()) {
        // With orders 0, 1 and 2 in the chain, a touch on 1 takes 2 off. A touch on 0 or 2 changes
        // nothing, so going back two steps needs a touch on each cell along the way.
        if (touched->selected().order == lastOrder - 1) {
            chain.back().RemoveSelected();
        }
        return;
    }
    for (GameEntity entity : game.GetEntitiesWithPosition(cell)) {
        if (CanSelectEntity(game, entity, chain)) {
            entity.AddSelected(lastOrder + 1);
        }
    }
}

}  // namespace glintfall
