/*
 * Takes a name from typing to the server and back. Each change is filtered, Save tidies and checks
 * the result and sends it, and the player is renamed only when OnResponse finds it accepted. A
 * busy dialog covers the wait, and both OnResponse and OnError must hide it.
 */
#include "popups/profile/EditNamePopup.h"

#include "online/NetworkController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/profile/PlayerName.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

EditNamePopup::EditNamePopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_saveButton, [this] { Save(); });
    _inputField.ValueChanged.Subscribe(*this, [this](const std::string& text) { OnTextChanged(text); });
    _inputField.SetValue(_services.player.Name());
}

void EditNamePopup::OnTextChanged(const std::string& text) {
    _inputField.SetValue(PlayerName::Filter(text));
    // Looks at the filtered value: if a lone emoji was typed and dropped, the field is empty and
    // the placeholder shows.
    _placeholder.SetActive(_inputField.Value().empty());
}

void EditNamePopup::Save() {
    // Measured after tidying, so a single letter with spaces around it is refused without a
    // request.
    const std::string newName = PlayerName::Tidy(_inputField.Value());
    if (!PlayerName::IsLongEnough(newName)) {
        _services.dialogs.ShowError("username_length");
        return;
    }
    // The name is bound into the callback, so the one saved later is the one that was sent,
    // whatever the field holds by then.
    _services.network.UpdateUserInfo(_services.player.GetUserInfo(),
                                     {*this, std::bind_front(&EditNamePopup::OnResponse, this, newName)},
                                     newName, {*this, std::bind_front(&EditNamePopup::OnError, this)});
    _services.dialogs.ShowBusy();
}

void EditNamePopup::OnResponse(const std::string& newName, const std::string& shortCode, int code) {
    constexpr int Accepted = 200;

    _services.dialogs.HideBusy();
    // Both must hold: a 200 that carries a short code is still a refusal. The popup then stays
    // open for another name.
    if (code != Accepted || !shortCode.empty()) {
        _services.dialogs.ShowError(shortCode);
        return;
    }
    _services.player.SetName(newName);
    ChangeNameSuccess(newName);
    Close();
}

void EditNamePopup::OnError(const std::string& error) {
    _services.dialogs.HideBusy();
    Navigation().HidePopupAndOpen(_services.dialogs.CreateError(error), false);
}

}  // namespace glintfall
