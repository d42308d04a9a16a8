// The systems that give the board's entities their visuals and keep those in step with them.
#pragma once

#include "board/LevelSystems.h"

namespace glintfall {

/// Fills the slots `connectionView`, `damageEffects`, `viewLifecycle` and `itemViews`. A level that these
/// systems run must have a `GameBoardView` as its presentation.
void AddViewSystems(SystemSlots& slots, Contexts& contexts);

}  // namespace glintfall
