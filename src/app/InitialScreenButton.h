// The start screen's button and its loading label: each pops in and out, and slides on and off.
#pragma once

#include "base/Callback.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"

namespace glintfall {

/// The template gives it `hiddenX`, `shownX`, `appeared` and `shown` as data. Each animation does nothing if
/// the button is already that way, and otherwise disables it until the end.
class InitialScreenButton final : public Behaviour {
public:
    explicit InitialScreenButton(Node& node);

    Button& GetButton() const { return _button; }

    void Appear(Callback<> onCompleted = {});
    void Disappear(Callback<> onCompleted = {});
    void Show(Callback<> onCompleted = {});
    void Hide(Callback<> onCompleted = {});

private:
    Tween Punch() const;
    /// Flips `flag` when the tween ends.
    void Animate(Tween tween, bool& flag, Callback<> onCompleted);

    Button& _button = Bind<Button>(GetNode().Name());
    const float _hiddenX = GetNode().Data().values["hiddenX"].AsFloat();
    const float _shownX = GetNode().Data().values["shownX"].AsFloat();
    bool _appeared = GetNode().Data().values["appeared"].AsBool();
    bool _shown = GetNode().Data().values["shown"].AsBool();
};

}  // namespace glintfall
