// Base of what a stand-in service shows where a real one would open a window of its own over the game.
#pragma once

#include "ui/Popup.h"

namespace glintfall {

/// Shown with `ShowSheet`. However it ends, its service gets exactly one answer.
class ServiceSheet : public Popup {
public:
    void OnBackKey() final { Finish(false); }

protected:
    explicit ServiceSheet(Node& node) : Popup(node, {.slides = false}) {}

    /// Told whether the player went through with it.
    void SetAnswer(Callback<bool> answer) { _answer = std::move(answer); }
    void Finish(bool completed);

private:
    void OnDisposed() final { Answer(false); }
    void Answer(bool completed) { std::exchange(_answer, {})(completed); }

    Callback<bool> _answer;
};

}  // namespace glintfall
