// The game as a player sees and touches it: its controls and its texts, by name.
#pragma once

#include <string>
#include <vector>

#include "drive/HeadlessGame.h"

namespace glintfall {

class Button;

/// The buttons that a tap would press at once, if need be after scrolling. Topmost last.
std::vector<Button*> ReadyControls(Scene& scene);

/// Also those that are sliding, covered or switched off.
std::vector<Button*> ActiveControls(Scene& scene);
/// Scrolls the control into view if it is in a list, and returns the pixel of its middle.
Vec2 Reach(Button& control);

/// Runs until a control of that name is ready, then presses and lifts on its middle, a frame each. Where
/// several share a name, one of its parents tells them apart: "row[1]/playButton".
void Tap(HeadlessGame& game, std::string_view name);
void Tap(HeadlessGame& game, Button& control);

/// Replaces the text of the entry that has the keyboard, a key a frame.
void Type(HeadlessGame& game, std::string_view text);

struct ShownText {
    /// The node's name. Where that is not unique, the first has it, and each also has one such as
    /// "row[1]/name".
    std::string name;
    std::string text;
    bool overflows = false;
};

/// The visible texts of the topmost screen, popup or overlay.
std::vector<ShownText> ShownTexts(HeadlessGame& game);
/// The names of its visible nodes that end in "Badge".
std::vector<std::string> ShownBadges(HeadlessGame& game);

}  // namespace glintfall
