// A title, a text and an OK button.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class GeneralMessagePopup final : public Popup {
public:
    explicit GeneralMessagePopup(Node& node);

    void Init(std::string_view headerText, std::string_view message);
    void OnBackKey() override;

    /// When it has slid away, whatever closed it.
    Event<> OnSubmitAction;

private:
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _okayButton = Bind<Button>("okayButton");
    Text& _headerText = Bind<Text>("headerText");
    Text& _message = Bind<Text>("message");
};

using GeneralMessagePopupFactory = PopupFactory<GeneralMessagePopup>;

}  // namespace glintfall
