/*
 * Shows an introduction whose two buttons do the same: they close the popup and, once it has slid
 * away, run the caller's callback.
 */
#include "popups/dialogs/FirstStartPopup.h"

namespace glintfall {

FirstStartPopup::FirstStartPopup(Node& node) : Popup(node) {
    OnClick(_closeButton, [this] { Confirm(); });
    OnClick(_okayButton, [this] { Confirm(); });
}

void FirstStartPopup::Init(std::string_view description, bool tutorialType, Callback<> onClose) {
    _description.SetText(description);
    _description.SetFitsHeight(!tutorialType);
    _onClose = std::move(onClose);
}

void FirstStartPopup::Confirm() {
    // Subscribed before `Close`, so the event cannot be missed.
    OnReadyToDestroy.SubscribeOnce(*this, [this](Popup&) { _onClose(); });
    Close();
}

}  // namespace glintfall
