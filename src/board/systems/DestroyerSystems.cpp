/*
 * Counts earned destroyers while a move destroys things, and makes them when it ends. The two
 * checking systems leave their counts in the game state; the two creating systems spend and remove
 * them in OnMoveEnded, turning random resting drops into destroyers.
 */
#include "board/systems/DestroyerSystems.h"

#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/LevelConfig.h"

namespace glintfall {

using namespace ContextExtensions;

namespace {

GameEntity PickDrop(const GameContext& game, Random& random) {
    std::vector<GameEntity> drops = GameBoardLogic::GetLiveContents(game, FieldContentType::ColorDrop);
    // A moving drop has TargetPosition and gets Position on arrival, so this keeps the drops at
    // rest.
    std::erase_if(drops, [](GameEntity drop) { return !drop.hasPosition(); });
    return drops.empty() ? GameEntity() : random.Pick(drops);
}

}  // namespace

bool CheckIsLineDestroyerToBeCreatedSystem::Filter(GameEntity entity) {
    return entity.hasSelectable() && entity.hasDestroyedBy() &&
           entity.destroyedBy().destroyerType == DestroyerType::Player;
}

void CheckIsLineDestroyerToBeCreatedSystem::Execute(const std::vector<GameEntity>& chain) {
    // The first chain decides: a stored count, even 0, keeps later batches from changing it until
    // CreateLineDestroyerSystem removes it.
    if (!_state.hasLineDestroyersToBeCreated()) {
        _state.SetLineDestroyersToBeCreated(LineDestroyersEarned(static_cast<int>(chain.size())));
    }
}

bool CheckIsNeighbourDestroyerToBeCreatedSystem::Filter(GameEntity entity) {
    constexpr int FirstLevelWithBalloons = 3;
    return _game.levelConfig().config->level >= FirstLevelWithBalloons && entity.hasDestroyedBy() &&
           entity.hasFieldContent() && IsLineDestroyer(entity.fieldContent().type);
}

void CheckIsNeighbourDestroyerToBeCreatedSystem::Execute(const std::vector<GameEntity>& lineDestroyers) {
    constexpr int LineDestroyersForEach = 2;
    // Rounds down: one fired line destroyer earns 0, two or three earn 1, four earn 2. The latest
    // batch replaces the count.
    _state.ReplaceNeighbourDestroyersToBeCreated(static_cast<int>(lineDestroyers.size()) /
                                                 LineDestroyersForEach);
}

void CreateLineDestroyerSystem::OnMoveEnded() {
    if (_state.hasLineDestroyersToBeCreated()) {
        for (int left = _state.lineDestroyersToBeCreated().count; left > 0; --left) {
            CreateRandomLineDestroyer(_game, _random);
        }
        // Removed even when no drop was left to turn, as the next chain is counted only without
        // it.
        _state.RemoveLineDestroyersToBeCreated();
    }
}

void CreateNeighbourDestroyerSystem::OnMoveEnded() {
    if (_state.hasNeighbourDestroyersToBeCreated()) {
        for (int left = _state.neighbourDestroyersToBeCreated().count; left > 0; --left) {
            CreateRandomNeighbourDestroyer(_game, _random);
        }
        _state.RemoveNeighbourDestroyersToBeCreated();
    }
}

int LineDestroyersEarned(int chainLength) {
    constexpr int DropsForTheFirst = 5;
    constexpr int DropsForEachFurther = 3;
    const int surplus = chainLength - DropsForTheFirst;
    // A chain of 5 to 7 gives 1, one of 8 gives 1 + 3 / 3 = 2, one of 11 gives 3. The negative
    // case is tested apart because division truncates towards zero: 4 drops would otherwise give 1
    // + (-1 / 3) = 1.
    return surplus < 0 ? 0 : 1 + surplus / DropsForEachFurther;
}

GameEntity CreateRandomLineDestroyer(GameContext& game, Random& random) {
    const GameEntity drop = PickDrop(game, random);
    return drop ? ReplaceSelectable(game, drop, RandomLineDestroyer(random)) : GameEntity();
}

GameEntity CreateRandomNeighbourDestroyer(GameContext& game, Random& random) {
    const GameEntity drop = PickDrop(game, random);
    return drop ? ReplaceSelectable(game, drop, FieldContentType::NeighbourDestroyer) : GameEntity();
}

}  // namespace glintfall
