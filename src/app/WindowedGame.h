// The game in its window, as the desktop starts it.
#pragma once

#include <functional>
#include <string>

namespace glintfall {

/// Shows the player why the game cannot go on, and returns once the player has read it.
using ErrorBox = std::function<void(const std::string& reason)>;

/// Reads the command line and plays until the window closes. A game that cannot start says why in its one
/// line on standard error and with `errorBox`, and returns 1.
int PlayInAWindow(int argc, const char* const* argv, const ErrorBox& errorBox);

}  // namespace glintfall
