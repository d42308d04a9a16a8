// Explains what a winning streak earns, and marks the step that the player has reached.
#pragma once

#include "engine/widgets/Button.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Globals;

class LevelRewardPopup final : public Popup {
public:
    struct Services {
        const Globals& globals;
    };

    LevelRewardPopup(Node& node, const Services& services);

private:
    Button& _closePopupButton = Bind<Button>("closePopupButton");
    Image& _bg1 = Bind<Image>("bg1");
    Image& _bg2 = Bind<Image>("bg2");
    Image& _bg3 = Bind<Image>("bg3");
};

using LevelRewardPopupFactory = PopupFactory<LevelRewardPopup>;

}  // namespace glintfall
