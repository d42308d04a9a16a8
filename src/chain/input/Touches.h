// How a pointer, or whatever stands in for one, tells the input systems what it touches.
#pragma once

#include <optional>

#include "ecs/Contexts.h"

namespace glintfall {

/// A press or a drag over `hit`. Only a selectable in an unlocked cell counts.
void ReportTouchDown(Contexts& contexts, GameEntity hit);

/// A lift over that cell, or off the board.
void ReportTouchUp(Contexts& contexts, std::optional<IntVector2> cell);

}  // namespace glintfall
