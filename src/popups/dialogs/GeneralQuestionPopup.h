// A question with a submit and a cancel button.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class GeneralQuestionPopup final : public Popup {
public:
    explicit GeneralQuestionPopup(Node& node);

    void Init(std::string_view message, std::string_view submitButtonText, std::string_view cancelButtonText,
              bool showPrevPopupOnClose);
    void OnBackKey() override;

    /// Exactly one of them when it has slid away. Anything but the submit button counts as cancel.
    Event<> OnSubmitAction;
    Event<> OnCancelAction;

private:
    void Answer(bool submitted);

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _cancelButton = Bind<Button>("cancelButton");
    Button& _submitButton = Bind<Button>("submitButton");
    Text& _message = Bind<Text>("message");
    Text& _submitButtonText = Bind<Text>("submitButtonText");
    Text& _cancelButtonText = Bind<Text>("cancelButtonText");
    bool _submitClicked = false;
    bool _showPrevPopupOnClose = true;
};

using GeneralQuestionPopupFactory = PopupFactory<GeneralQuestionPopup>;

}  // namespace glintfall
