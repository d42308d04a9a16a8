// Draws the board of a running level.
#pragma once

#include "board/notation/BoardPicture.h"
#include "ecs/GameContext.h"

namespace glintfall {

/// Leaves out whatever is falling or marked for destruction.
BoardPicture PictureOf(const GameContext& game);

}  // namespace glintfall
