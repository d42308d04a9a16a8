/*
 * Ends a gesture: the lift arms a chosen booster, releases the chain as a move, or lets go of a
 * chain that may not be played. A release lists what the chain touches and what its destroyers
 * sweep in a Strike, kept apart by who struck, and hands it to DamageResolution. The swept cells
 * are read from PositionsToDestroy, so the preview must have been brought up to date earlier in
 * the frame.
 */
#include "chain/input/TouchUpInputSystem.h"

#include "board/GameBoardLogic.h"
#include "chain/Chain.h"
#include "chain/damage/DamageResolution.h"
#include "chain/damage/Sweeps.h"

namespace glintfall {
namespace {

using namespace GameBoardLogic;
using Layer = GameBoardEntityType;

GameEntity FindDestructible(const GameContext& game, IntVector2 cell, Layer layer) {
    return FindLive(game, cell,
                    [layer](GameEntity each) { return each.hasHealth() && IsInLayer(each, layer); });
}

/// Lists the target for a hit. False if there is none.
bool TryDamage(GameEntity target, std::vector<GameEntity>& damaged) {
    // Two chain drops beside the same box list it once. The result is still true the second time,
    // so a caller that tries a cage first stops there and does not go on to what the cage holds.
    if (target) {
        AppendOnce(damaged, target);
    }
    return target.IsEnabled();
}

bool TryDamageDestructibleOverlayInPosition(const GameContext& game, IntVector2 cell,
                                            std::vector<GameEntity>& damaged) {
    return TryDamage(FindDestructible(game, cell, Layer::Overlay), damaged);
}

/// A cage takes the hit before what it holds.
bool TryDamageDestructibleFieldContentInPosition(const GameContext& game, IntVector2 cell,
                                                 std::vector<GameEntity>& damaged) {
    return TryDamage(FindLive(game, cell, FieldContentType::Cage), damaged) ||
           TryDamage(FindDestructible(game, cell, Layer::FieldContent), damaged);
}

void DamageDestructiblesInPosition(const GameContext& game, IntVector2 cell,
                                   std::vector<GameEntity>& damaged) {
    // A swept cell loses one layer at a time: the overlay is tried only if no content could be
    // damaged.
    if (!TryDamageDestructibleFieldContentInPosition(game, cell, damaged)) {
        TryDamageDestructibleOverlayInPosition(game, cell, damaged);
    }
}

void TouchSurroundings(const GameContext& game, IntVector2 cell, std::vector<GameEntity>& damaged) {
    // The overlay is struck in the drop's own cell and the content in the four cells at its sides.
    // An overlay beside the chain is left alone.
    TryDamageDestructibleOverlayInPosition(game, cell, damaged);
    for (IntVector2 side : Direction::Sides) {
        TryDamageDestructibleFieldContentInPosition(game, cell + side, damaged);
    }
}

void SweepCell(const GameContext& game, IntVector2 cell, std::vector<GameEntity>& damaged) {
    // A caged drop cannot move, and survives the sweep that breaks its cage.
    const GameEntity drop =
        FindLive(game, cell, [](GameEntity each) { return each.hasSelectable() && each.isMovable(); });
    // A drop of the chain may lie in a swept cell too. It already carries the player's mark, and
    // keeps it.
    if (drop && !drop.hasDestroyedBy()) {
        drop.AddDestroyedBy(DestroyerType::GameBoard);
    }
    // A sweep passes over the ground of an empty cell.
    if (FindLive(game, cell, Layer::FieldContent)) {
        DamageDestructiblesInPosition(game, cell, damaged);
    }
}

}  // namespace

TouchUpInputSystem::TouchUpInputSystem(Contexts& contexts, Random& random)
    : ReactiveSystem(contexts.input, {InputMatcher::TouchUpInput.Added()}),
      _contexts(contexts),
      _random(random) {}

void TouchUpInputSystem::Initialize() {
    // Release() reads the counter before replacing it, so it has to exist from the start.
    _contexts.gameState.SetMoves(0);
}

void TouchUpInputSystem::Cleanup() {
    for (InputEntity touch : _contexts.input.GetGroup(InputMatcher::TouchUpInput)) {
        touch.Destroy();
    }
}

void TouchUpInputSystem::Execute(const std::vector<InputEntity>& entities) {
    if (_contexts.gameState.isPaused()) {
        return;
    }
    // Asked before the busy check and the chain, so with a booster chosen a lift does nothing but
    // aim it. Of several lifts in one frame, the first counts.
    if (const BoosterType booster = ChosenBooster(_contexts.gameState); booster != BoosterType::None) {
        ArmBooster(booster, entities.front());
        return;
    }
    if (IsBoardBusy(_contexts)) {
        return;
    }
    const std::vector<GameEntity> chain = GetChain(_contexts.game);
    if (IsPlayable(chain)) {
        Release(chain, static_cast<int>(entities.size()));
    } else {
        // A chain that may not be played is let go without costing a move.
        std::ranges::for_each(chain, &GameEntity::RemoveSelected);
    }
    // Has to follow Release(), which still needs these cells for the sweep. A chain that was let
    // go loses its preview here as well.
    RemovePositionsToDestroy(_contexts.game);
}

void TouchUpInputSystem::ArmBooster(BoosterType booster, InputEntity touch) {
    // A lift off the board has no position. The booster then stays chosen, and the player can aim
    // again.
    if (touch.hasTouchPosition()) {
        // The cell is stored before the press is set, so that whatever answers the press finds its
        // target.
        _contexts.gameState.ReplacePressedInGameBoosterPosition(touch.touchPosition().position);
        SetBoosterPressed(_contexts.gameState, booster, true);
    }
}

bool TouchUpInputSystem::IsPlayable(const std::vector<GameEntity>& chain) const {
    constexpr auto LeftOut = GameMatcher::Required.NoneOf(GameMatcher::Selected, GameMatcher::Destroyed);
    // Length alone is not enough: a single Required entity that is neither selected nor destroyed
    // blocks the release.
    return std::ssize(chain) >= ShortestChain && _contexts.game.GetGroup(LeftOut).IsEmpty();
}

void TouchUpInputSystem::Release(const std::vector<GameEntity>& chain, int touches) {
    const GameContext& game = _contexts.game;
    Strike strike{.chain = chain,
                  .chainColor = LastSelectedColorDrop(game, chain).selectable().color,
                  .logEntriesPerLeaf = touches};
    for (GameEntity drop : chain) {
        TouchSurroundings(game, drop.position().value, strike.destructiblesToDestroyByPlayer);
        drop.AddDestroyedBy(DestroyerType::Player);
    }
    // Comes after the chain is marked, so that SweepCell() can tell the player's drops from the
    // others. Without destroyers to fire there may be no such component, and nothing is swept.
    if (game.hasPositionsToDestroy()) {
        for (IntVector2 cell : game.positionsToDestroy().positions) {
            SweepCell(game, cell, strike.destructiblesToDestroyByDestroyer);
        }
    }
    // A caged destroyer outlives its shot, and must not go on pointing the wrong way.
    for (GameEntity survivor : game.GetGroup(GameMatcher::Rotated.NoneOf(GameMatcher::DestroyedBy))) {
        survivor.SetRotated(false);
    }
    // Both lists must be complete by now, as the strike is moved away and cannot be added to
    // afterwards.
    DamageResolution::Resolve(_contexts, _random, std::move(strike));

    GameStateContext& state = _contexts.gameState;
    // The one place here where a move is counted, after the damage is settled. Lifts that arm a
    // booster or let a chain go do not reach it.
    state.ReplaceMoves(state.moves().value + 1);
    state.SetGameBoardRefill(true);
}

}  // namespace glintfall
