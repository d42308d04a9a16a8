// An introduction from the painter cat.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class FirstStartPopup final : public Popup {
public:
    explicit FirstStartPopup(Node& node);

    /// A tutorial's text keeps to its box; any other makes the box as high as it needs. `onClose` runs when
    /// the popup has slid away after a press on either button.
    void Init(std::string_view description, bool tutorialType, Callback<> onClose);

private:
    void Confirm();

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _okayButton = Bind<Button>("okayButton");
    Text& _description = Bind<Text>("description");
    Callback<> _onClose;
};

using FirstStartPopupFactory = PopupFactory<FirstStartPopup>;

}  // namespace glintfall
