// What each control may cost and give. The prices and prizes are written out here a second time on purpose:
// taken from the game's code, they would agree with any mistake in it.
#pragma once

#include <string>
#include <vector>

#include "monkey/Holdings.h"

namespace glintfall {

class Button;
class HeadlessGame;
class Popup;

/// The screen or popup that a control belongs to.
Popup* PopupOf(Button& control);
/// "LostPopup/addMovesButton"
std::string FullName(Button& control);

/// The changes that a click on the control may make at once, judged before the click. A price counts only if
/// the popup shows it, and a prize only if it is due.
std::vector<Holdings> OutcomesOfClick(Button& control, HeadlessGame& game);

/// For the purchases that are no stock, judged after the click.
bool HasGotWhatWasPaidFor(std::string_view click, HeadlessGame& game);

/// What the store delivers for a product.
Holdings ContentsOfPack(std::string_view productId);

}  // namespace glintfall
