#include "board/systems/RefillSystem.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/LevelConfig.h"
#include "board/systems/ShuffleSystems.h"

namespace glintfall {

using namespace GameBoardLogic;

// There is no filter. Whatever a pass waited for must start the next one when it is over, even if that was
// the stain, an overlay, or an obstacle that was removed in the frame in which it was marked.
RefillSystem::RefillSystem(Contexts& contexts, Random& random)
    : RuleSystem(contexts, {GameMatcher::Destroyed.Added(), GameMatcher::Position.Added()}),
      _random(random) {}

void RefillSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    if (!_state.isInitialize() || IsAnythingUnderWay()) {
        return;
    }
    const bool refilled = RunPass();
    if (!refilled && !_state.isGameBoardRefill()) {
        // No move ends here, yet a booster may have taken the last chain out of a cell that stays empty.
        CheckStartShuffle(_contexts);
    }
    _state.SetGameBoardRefill(refilled);
}

bool RefillSystem::IsAnythingUnderWay() const {
    // Waiting for the slowest destroy animation also makes the outcome the same however long animations take.
    constexpr auto UnderWay = GameMatcher::AnyOf(GameMatcher::TargetPosition, GameMatcher::DestroyedBy)
                                  .NoneOf(GameMatcher::Destroyed);
    return !_game.GetGroup(UnderWay).IsEmpty();
}

bool RefillSystem::RunPass() {
    const GameBoardComponent board = _game.gameBoard();
    bool refilled = false;
    for (int y = board.rows - 1; y >= 0; --y) {
        for (int x = board.columns - 1; x >= 0; --x) {
            refilled |= TryRefillGridCell({x, y}, board.maxColors);
        }
    }
    return refilled;
}

bool RefillSystem::TryRefillGridCell(IntVector2 cell, int maxColors) {
    if (!NeedsItem(_game, cell)) {
        return false;
    }
    std::vector<IntVector2> tops = GetTopNeighbours(_game, cell);
    if (tops.empty()) {
        RefillWithNewItem(_contexts, _random, cell, maxColors);
        return true;
    }
    const IntVector2 above = cell + Direction::Up;
    if (_game.levelConfig().config->isWaterTutorial == LevelConfig::WaterTutorialPending &&
        std::ranges::count(tops, above) > 0 && !IsLocked(_game, above)) {
        tops = {above};
    }
    return TryRefillWithTopNeighbourContent(_game, _random, cell, tops);
}

}  // namespace glintfall
