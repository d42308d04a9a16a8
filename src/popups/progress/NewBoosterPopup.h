// Announces the in-level booster that the player's current level unlocks.
#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Player;

// Both buttons close the popup and then raise Closed, so a listener hears of it whichever was
// pressed.
class NewBoosterPopup final : public Popup, public IClosed {
public:
    struct Services {
        // Read only during construction, so the popup does not follow later changes of the level.
        const Player& player;
    };

    NewBoosterPopup(Node& node, const Services& services);

    // Asks about the level reached, not the one won: an unlock with afterLevel 4 answers to level
    // 5.
    static bool IsUnlockLevel(int level);

private:
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _collectButton = Bind<Button>("collectButton");
    Text& _newBoosterInfo = Bind<Text>("newBoosterInfo");
    Image& _newBoosterImage = Bind<Image>("newBoosterImage");
};

using NewBoosterPopupFactory = PopupFactory<NewBoosterPopup>;

}  // namespace glintfall
