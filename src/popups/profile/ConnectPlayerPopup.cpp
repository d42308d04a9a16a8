/*
 * Offers two choices that go to FBController and two ways out that run `_onClose`. All four
 * buttons pass through OnChoice, so the overlay is hidden whichever is clicked.
 */
#include "popups/profile/ConnectPlayerPopup.h"

#include "base/Text.h"
#include "online/FBController.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

ConnectPlayerPopup::ConnectPlayerPopup(Node& node, const Services& services)
    : Popup(node, {.slides = false}) {
    // Reads `_onClose` at the click and not here, since Init sets it only after the constructor
    // has run.
    OnChoice(_closeButton, [this] { _onClose(); });
    OnChoice(_cancelButton, [this] { _onClose(); });
    OnChoice(_loadOldUserButton, [&fb = services.fb] { fb.ChangeUser(); });
    OnChoice(_connectasNewUserButton, [&fb = services.fb] { fb.ConnectUser(); });
}

void ConnectPlayerPopup::Init(std::string_view oldPlayerName, std::string_view newPlayerName,
                              Callback<> onClose) {
    _oldUserNameButtonText.SetText(fmt::format("{} {}", Term("load"), oldPlayerName));
    _newUserNameButtonText.SetText(fmt::format("{} {}", Term("connect_with"), newPlayerName));
    _labelText.SetText(FormatText(Term("reg_fb_exists"), oldPlayerName, oldPlayerName));
    _onClose = std::move(onClose);
}

void ConnectPlayerPopup::OnChoice(Button& button, std::function<void()> choice) {
    OnClick(button, [this, choice = std::move(choice)] {
        // The overlay goes first, so that an overlay opened by the choice itself is not the one
        // that gets hidden.
        Navigation().HideOverlay();
        choice();
    });
}

}  // namespace glintfall
