/*
 * Pointer events set a pressed flag, and drawing picks the look from it. `Toggle` adds its state
 * by subscribing to its own `Clicked`.
 */
#include "engine/widgets/Button.h"

#include "engine/Painter.h"

namespace glintfall {

Button::Button(Scene& scene) : Image(scene) {
    SetCatchesPointer(true);
    Pointer().Down.Subscribe(*this, [this](Vec2) { _pressed = true; });
    Pointer().Up.Subscribe(*this, [this](Vec2) { _pressed = false; });
    Pointer().Click.Subscribe(*this, [this] { Clicked.Raise(); });
}

void Button::Draw(Painter& painter) {
    constexpr float SinkDepth = 6;
    constexpr float PressedScale = 0.93f;
    constexpr Color Dimmed = {0.62f, 0.62f, 0.62f, 1};

    // A disabled sprite takes precedence over the pressed look.
    if (!IsInteractable() && _disabledSprite) {
        DrawSprite(painter, _disabledSprite);
    } else if (_pressed && _pressedSprite) {
        DrawSprite(painter, _pressedSprite);
        // Moved after the sprite is drawn, so the sprite stays put and only what is drawn later
        // with this painter sinks.
        painter.transform = painter.transform.Then({.position = {0, -SinkDepth}});
    } else {
        if (!IsInteractable() && _dims) {
            painter.tint = painter.tint * Dimmed;
        } else if (_pressed) {
            painter.transform.scale = painter.transform.scale * PressedScale;
        }
        Image::Draw(painter);
    }
}

Toggle::Toggle(Scene& scene) : Button(scene) {
    Clicked.Subscribe(*this, [this] { SetOn(!_on); });
}

void Toggle::SetOn(bool on) {
    // The new value is stored before the event, so a subscriber that calls `IsOn` sees it.
    if (std::exchange(_on, on) != on) {
        ValueChanged.Raise(on);
    }
}

}  // namespace glintfall
