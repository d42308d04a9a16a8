/*
 * Paints one of three steps as reached, from the streak read once at construction.
 */
#include "popups/progress/LevelRewardPopup.h"

#include "player/Globals.h"

namespace glintfall {

LevelRewardPopup::LevelRewardPopup(Node& node, const Services& services) : Popup(node) {
    OnClick(_closePopupButton, [this] { Close(); });

    const int streak = services.globals.LevelsWonInRow();
    // Longer streaks stay on the third step: 3 and 7 both mark _bg3.
    const Image* const reached = streak == 1 ? &_bg1 : streak == 2 ? &_bg2 : &_bg3;
    for (Image* const step : {&_bg1, &_bg2, &_bg3}) {
        step->SetSprite(step->SpriteFor(step == reached ? "bgSelected" : "bgUnselected"));
    }
}

}  // namespace glintfall
