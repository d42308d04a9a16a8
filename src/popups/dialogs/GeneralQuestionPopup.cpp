/*
 * Asks a question and reports one answer. A press only records the answer and has the popup
 * hidden; the matching event is raised later, when the popup is ready to be destroyed.
 */
#include "popups/dialogs/GeneralQuestionPopup.h"

#include "ui/MenuNavigationController.h"

namespace glintfall {

GeneralQuestionPopup::GeneralQuestionPopup(Node& node) : Popup(node) {
    OnClick(_closeButton, [this] { Answer(false); });
    OnClick(_cancelButton, [this] { Answer(false); });
    OnClick(_submitButton, [this] { Answer(true); });
}

void GeneralQuestionPopup::Init(std::string_view message, std::string_view submitButtonText,
                                std::string_view cancelButtonText, bool showPrevPopupOnClose) {
    _message.SetText(message);
    _submitButtonText.SetText(submitButtonText);
    _cancelButtonText.SetText(cancelButtonText);
    _showPrevPopupOnClose = showPrevPopupOnClose;
    // The flag is read when the popup goes, not now. It starts as false, so closing without an
    // answer counts as cancel.
    OnReadyToDestroy.Subscribe(
        *this, [this](Popup&) { (_submitClicked ? OnSubmitAction : OnCancelAction).Raise(); });
}

void GeneralQuestionPopup::OnBackKey() {
    _cancelButton.Clicked.Raise();
}

void GeneralQuestionPopup::Answer(bool submitted) {
    _submitClicked = submitted;
    // The caller's flag decides here whether the previous popup returns.
    Navigation().HidePopup(false, _showPrevPopupOnClose);
}

}  // namespace glintfall
