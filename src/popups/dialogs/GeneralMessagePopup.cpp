/*
 * Shows a title and a text, and raises `OnSubmitAction` when the popup has gone, whichever way it
 * was closed.
 */
#include "popups/dialogs/GeneralMessagePopup.h"

namespace glintfall {

GeneralMessagePopup::GeneralMessagePopup(Node& node) : Popup(node) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_okayButton, [this] { Close(); });
}

void GeneralMessagePopup::Init(std::string_view headerText, std::string_view message) {
    _headerText.SetText(headerText);
    _message.SetText(message);
    OnReadyToDestroy.Subscribe(*this, [this](Popup&) { OnSubmitAction.Raise(); });
}

void GeneralMessagePopup::OnBackKey() {
    // Goes through the button's own event, so the back key takes the same path as a press.
    _closeButton.Clicked.Raise();
}

}  // namespace glintfall
