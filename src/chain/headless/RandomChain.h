// Draws some chain that the rules accept, with no thought for the goals.
#pragma once

#include <vector>

#include "base/Random.h"
#include "ecs/GameContext.h"

namespace glintfall {

/// The cells in picking order: as many as it happens to find up to `longest`, and none if there is no chain.
std::vector<IntVector2> FindRandomChain(const GameContext& game, Random& random, int longest);

}  // namespace glintfall
