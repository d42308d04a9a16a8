// Works out which cells the destroyers of a chain clear, and the destroyers that those set off in turn.
#pragma once

#include <vector>

#include "ecs/GameContext.h"

namespace glintfall {

/// What three or more line destroyers fired together clear.
enum class CrossWidth {
    Single,   ///< One row and one column, as two do.
    Widening  ///< A further row and column on each side for each destroyer above two.
};

/// Fires the destroyers among `chain`, which is in picking order. Line destroyers fire through its last cell,
/// not where they stand. Sets PositionsToDestroy, appends to LinesToDestroy, and marks Rotated.
void FireDestroyers(GameContext& game, const std::vector<GameEntity>& chain, CrossWidth width);

void RemovePositionsToDestroy(GameContext& game);

}  // namespace glintfall
