// Turns drops of the new board into the boosters that the player brought along or earned by a win streak.
#pragma once

#include "ecs/GameContext.h"
#include "ecs/MetaTypes.h"

namespace glintfall {

class Player;
class Random;

namespace StartPlacement {

/// A booster is spent only if a colour drop was left for it.
void PlaceBoosters(GameContext& game, Random& random, Player& player, LevelStartBoosterType boosters);
void PlaceStreakReward(GameContext& game, Random& random, int levelsWonInRow);

}  // namespace StartPlacement

}  // namespace glintfall
