// The systems of a level on screen: the rules, with the player's input, the boosters and the views in
// between.
#pragma once

#include "board/LevelSystems.h"

namespace glintfall {

struct AppServices;

LevelSystems CreateSystems(Contexts& contexts, AppServices& app);

}  // namespace glintfall
