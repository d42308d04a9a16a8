// Turns a picture of a board into the grid that a level starts from.
#pragma once

#include "board/GridConfig.h"
#include "board/notation/BoardPicture.h"

namespace glintfall {

/// Throws NotationError for a cell that no grid can hold, such as a caged rock or half a nest.
GridConfig ToGridConfig(const BoardPicture& picture, int maxColors);

}  // namespace glintfall
