// Base of the pause, won and lost popups: each closes and hands one of the same three choices to the level.
#pragma once

#include "presentation/level/LevelDialogs.h"
#include "ui/Popup.h"

namespace glintfall {

class LevelChoicePopup : public Popup {
protected:
    explicit LevelChoicePopup(Node& node, Traits traits = {}) : Popup(node, traits) {}

    /// Only the first choice counts.
    void Choose(const Callback<>& choice) {
        if (!IsLeaving()) {
            Close();
            choice();
        }
    }
    void OnClickChoose(Button& button, const Callback<>& choice) {
        OnClick(button, [this, choice] { Choose(choice); });
    }

    LevelChoices _choices;
};

}  // namespace glintfall
