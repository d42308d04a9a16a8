// The overlay for a social account that belongs to another player: load that player, or keep this one.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class FBController;

/// After a choice it is gone at once, and `FBController` reports how the switch went.
class ConnectPlayerPopup final : public Popup {
public:
    struct Services {
        FBController& fb;
    };

    ConnectPlayerPopup(Node& node, const Services& services);

    /// The old player owns the social account, and the new one is this device's. `onClose` runs if the popup
    /// is left without a choice.
    void Init(std::string_view oldPlayerName, std::string_view newPlayerName, Callback<> onClose);
    void OnBackKey() override { _cancelButton.Clicked.Raise(); }

private:
    void OnChoice(Button& button, std::function<void()> choice);

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _cancelButton = Bind<Button>("cancelButton");
    Button& _loadOldUserButton = Bind<Button>("loadOldUserButton");
    Button& _connectasNewUserButton = Bind<Button>("connectasNewUserButton");
    Text& _oldUserNameButtonText = Bind<Text>("oldUserNameButtonText");
    Text& _newUserNameButtonText = Bind<Text>("newUserNameButtonText");
    Text& _labelText = Bind<Text>("labelText");
    Callback<> _onClose;
};

using ConnectPlayerPopupFactory = PopupFactory<ConnectPlayerPopup>;

}  // namespace glintfall
