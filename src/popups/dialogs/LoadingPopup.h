// The busy overlay: a spinner and one line of text. It takes every press, and the back key, until it is
// hidden.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class LoadingPopup final : public Popup {
public:
    explicit LoadingPopup(Node& node) : Popup(node, {.slides = false}) {}

    void Init(std::string_view message) { _message.SetText(message); }
    void OnBackKey() override {}

private:
    Text& _message = Bind<Text>("message");
};

using LoadingPopupFactory = PopupFactory<LoadingPopup>;

}  // namespace glintfall
