// Asking friends for lives, and giving them. Both only acknowledge the gesture: nothing is sent, and no life
// changes hands.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Dialogs;

class LivesGesturePopup final : public Popup {
public:
    struct Services {
        const Dialogs& dialogs;
        /// The name of the main button in this twin's template.
        std::string_view button;
    };

    LivesGesturePopup(Node& node, const Services& services);
};

using AskForLivesPopupFactory = PopupFactory<LivesGesturePopup>;
using GiveLivesPopupFactory = PopupFactory<LivesGesturePopup>;

}  // namespace glintfall
