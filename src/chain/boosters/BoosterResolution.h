// What the hammer, the shark and the snake do to the board once their effect has played.
#pragma once

#include <vector>

#include "base/Random.h"
#include "chain/damage/Strike.h"
#include "ecs/Contexts.h"

namespace glintfall {

/// What a booster can strike in these cells, kind by kind. Water, rocks, blockers, tape and dry ground it
/// cannot.
std::vector<GameEntity> GetBoosterTargets(const GameContext& game, const std::vector<IntVector2>& cells);

/// Destroys the drops among `targets` as if they were a chain, and damages the rest as a sweep would. No move
/// is counted, and nothing beside a struck cell is touched.
StrikeOutcome ResolveBooster(Contexts& contexts, Random& random, BoosterType booster,
                             std::vector<GameEntity> targets);

}  // namespace glintfall
