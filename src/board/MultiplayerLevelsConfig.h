// Which level a versus game is played on.
#pragma once

#include <string_view>

namespace glintfall::MultiplayerLevelsConfig {

/// The level for what the server sent with the game; 0 for an unknown rank or a negative index.
/// Any type but "time" is a game of moves.
int GetLevel(std::string_view rankName, int mapIndex, std::string_view gameType);

}  // namespace glintfall::MultiplayerLevelsConfig
