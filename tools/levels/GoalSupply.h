// How much of what a goal asks for a board can ever yield, so that no level asks for more.
#pragma once

#include "board/LevelConfig.h"
#include "board/notation/BoardPicture.h"

namespace glintfall {

struct GoalSupply {
    int onBoard = 0;
    /// Play brings more for as long as the goal needs them.
    bool endless = false;

    static GoalSupply Of(const MissionItemConfig& goal, const BoardPicture& board, int colors,
                         bool hiddenGoals);
};

}  // namespace glintfall
