/*
 * Runs the four animations of one button: a scale tween for popping in and out, a sideways move
 * for sliding on and off. Each method first checks its flag and, if there is something to do,
 * hands its tween and that flag to Animate. Animate disables the button, plays the tween and flips
 * the flag at the end.
 */
#include "app/InitialScreenButton.h"

namespace glintfall {
namespace {

constexpr float AppearDuration = 0.2f;
constexpr float TransitionDuration = 0.15f;

}  // namespace

// The members have already read the template's data here, so the node starts in the described
// state without animating.
InitialScreenButton::InitialScreenButton(Node& node) : Behaviour(node) {
    node.SetLocalX(_shown ? _shownX : _hiddenX);
    node.SetScale(_appeared ? 1 : 0);
}

void InitialScreenButton::Appear(Callback<> onCompleted) {
    // When the button has already appeared, `onCompleted` is dropped, not called.
    if (!_appeared) {
        Animate(Tween::Scale(_button, 1, AppearDuration).Then(Punch()), _appeared, std::move(onCompleted));
    }
}

void InitialScreenButton::Disappear(Callback<> onCompleted) {
    if (_appeared) {
        Animate(Punch().Then(Tween::Scale(_button, 0, AppearDuration)), _appeared, std::move(onCompleted));
    }
}

void InitialScreenButton::Show(Callback<> onCompleted) {
    if (!_shown) {
        Animate(Tween::LocalMoveX(_button, _shownX, TransitionDuration), _shown, std::move(onCompleted));
    }
}

void InitialScreenButton::Hide(Callback<> onCompleted) {
    if (_shown) {
        Animate(Tween::LocalMoveX(_button, _hiddenX, TransitionDuration), _shown, std::move(onCompleted));
    }
}

Tween InitialScreenButton::Punch() const {
    constexpr float Strength = 0.2f;
    constexpr int Vibrato = 5;
    return Tween::PunchScale(_button, Strength, AppearDuration / 2, Vibrato);
}

void InitialScreenButton::Animate(Tween tween, bool& flag, Callback<> onCompleted) {
    _button.SetInteractable(false);
    // `value` is worked out now, before the tween plays; the flag itself changes only at the end.
    Play(tween.OnComplete([this, &flag, value = !flag, onCompleted = std::move(onCompleted)] {
        _button.SetInteractable(true);
        flag = value;
        onCompleted();
    }));
}

}  // namespace glintfall
