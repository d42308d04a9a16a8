// The system's own message box, for what the player must read when the game has no window to say it in.
#pragma once

#include <string>

namespace glintfall {

/// Shows `text` under `title` and waits until the player closes the box. Without a display it shows nothing
/// and returns at once, adding nothing to the log: the caller says the same on standard error.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace glintfall
