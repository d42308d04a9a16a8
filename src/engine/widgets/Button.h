// An image that can be pressed, and shows it.
#pragma once

#include "engine/widgets/Image.h"

namespace glintfall {

/// While pressed, one with a pressed sprite shows that and its children sink; any other shrinks a little.
class Button : public Image {
public:
    explicit Button(Scene& scene);

    Event<> Clicked;

    /// Whether a click would reach any game code.
    virtual bool HasHandler() const { return Clicked.HasSubscribers(); }

    void SetPressedSprite(const Sprite* sprite) { _pressedSprite = sprite; }
    /// Shown while the button itself is not interactable. Without one it is dimmed.
    void SetDisabledSprite(const Sprite* sprite) { _disabledSprite = sprite; }
    void SetDimsWhenDisabled(bool dims) { _dims = dims; }

protected:
    void Draw(Painter& painter) override;

private:
    const Sprite* _pressedSprite = nullptr;
    const Sprite* _disabledSprite = nullptr;
    bool _dims = true;
    bool _pressed = false;
};

/// A button that flips between on and off.
class Toggle : public Button {
public:
    explicit Toggle(Scene& scene);

    /// Raised by a click and by `SetOn`, if the value changes.
    Event<bool> ValueChanged;

    bool IsOn() const { return _on; }
    void SetOn(bool on);
    bool HasHandler() const override { return ValueChanged.HasSubscribers(); }

private:
    bool _on = true;
};

}  // namespace glintfall
