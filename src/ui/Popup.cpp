/*
 * Moves a screen or popup between its place on screen and hidden places below and to the right,
 * and raises an event when a move ends. Each move goes through `Slide`, which drops the one before
 * it, sets `_transitionState` for as long as it runs and writes `_popupPosition` at its end; the
 * guards of the moves read both. `InitContrlollers` has to come before anything that uses
 * `Navigation` or `Sound`.
 */
#include "ui/Popup.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "player/SoundController.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

constexpr Vec2 HiddenAtBotPosition = {0, -1140};
constexpr Vec2 ShownPosition = {0, 0};
constexpr Vec2 HiddenAtRightPosition = {856, 0};
constexpr Vec2 HiddenGameScreenPosition = {0, -1330};
constexpr float AppearDuration = 0.3f;

Vec2 PlaceOf(PopupPosition position) {
    switch (position) {
        case PopupPosition::HiddenAtBot: return HiddenAtBotPosition;
        case PopupPosition::Shown: return ShownPosition;
        case PopupPosition::HiddenAtRight: return HiddenAtRightPosition;
    }
    throw std::out_of_range("position");
}

}  // namespace

Popup::Popup(Node& node, Traits traits) : Behaviour(node), _traits(traits) {
    // One that does not slide stays where it is, since `SetPosition` moves only those that do.
    SetPosition(PopupPosition::HiddenAtBot);
}

void Popup::InitContrlollers(MenuNavigationController& menuNavigationController,
                             SoundController& soundController, double creationTime) {
    _menuNavigationController = &menuNavigationController;
    _soundController = &soundController;
    _creationTime = creationTime;
}

bool Popup::CanAppearFromRight() const {
    // True already on the way out, so a popup can be called back before it is gone.
    return _transitionState == TransitionState::HidingToRight ||
           (_transitionState == TransitionState::None && _popupPosition == PopupPosition::HiddenAtRight);
}

bool Popup::IsAtRest() const {
    // A popup parked at the right is not sliding either, so its place has to be compared too.
    return _transitionState == TransitionState::None &&
           (!IsAbleToTransition() || GetNode().LocalPosition() == ShownPosition);
}

void Popup::SetPosition(PopupPosition position) {
    if (IsAbleToTransition()) {
        GetNode().SetLocalPosition(PlaceOf(position));
    } else if (position == PopupPosition::Shown) {
        // No slide will end here to announce it.
        AnnounceShown();
    }
}

void Popup::AppearFromBottom() {
    if (!IsAbleToTransition()) {
        return;
    }
    SetPosition(PopupPosition::HiddenAtBot);
    Slide(TransitionState::AppearingFromBot, PopupPosition::Shown,
          Tween::LocalMoveY(GetNode(), ShownPosition.y, AppearDuration).Eased(Ease::OutCubic),
          [this] { AnnounceShown(); });
}

void Popup::HideToBottom() {
    const bool resting = _transitionState == TransitionState::None;
    if (!IsAbleToTransition() || IsLeaving() || (resting && _popupPosition == PopupPosition::HiddenAtBot)) {
        return;
    }
    if (resting) {
        // The slide changes only y, so a popup parked at the right is first put back at x = 0.
        SetPosition(PopupPosition::Shown);  // otherwise it turns back from wherever it has come to
    }
    GetNode().SetInteractable(false);
    // A screen goes down 1330 instead of 1140, in the same time.
    const Vec2 hidden = IsMenuScreen() ? HiddenGameScreenPosition : HiddenAtBotPosition;
    Slide(TransitionState::HidingToBot, PopupPosition::HiddenAtBot,
          Tween::LocalMoveY(GetNode(), hidden.y, TransitionDuration),
          [this] { OnReadyToDestroy.Raise(*this); });
    // Raised after `Slide` has set the state, so handlers find `IsLeaving` true.
    OnBeginHideToBot.Raise();
}

void Popup::HideToRight() {
    if (!IsAbleToTransition() || IsLeaving() || CanAppearFromRight()) {
        return;
    }
    if (_transitionState == TransitionState::None) {
        SetPosition(PopupPosition::Shown);
    }
    Slide(TransitionState::HidingToRight, PopupPosition::HiddenAtRight,
          Tween::LocalMoveX(GetNode(), HiddenAtRightPosition.x, TransitionDuration),
          [this] { OnPopupHidden.Raise(); });
}

void Popup::AppearFromRight() {
    if (!IsAbleToTransition() || IsLeaving() || _transitionState == TransitionState::AppearingFromRight) {
        return;
    }
    // Jumps to x = 856 even if the popup was still on its way there.
    SetPosition(PopupPosition::HiddenAtRight);
    Slide(TransitionState::AppearingFromRight, PopupPosition::Shown,
          Tween::LocalMoveX(GetNode(), ShownPosition.x, TransitionDuration), [this] {
              // One that was covered before it had finished appearing is only now seen, and wires its
              // buttons.
              if (!_wasShown) {
                  AnnounceShown();
              }
              OnShowedFromRight.Raise();
          });
}

void Popup::OnBackKey() {
    Navigation().Dismiss(*this);
}

void Popup::PlayClick() const {
    Sound().PlaySound(AudioClipType::ButtonClick);
}

void Popup::OnClick(const Owner& scope, Button& button, std::function<void()> handler) {
    button.Clicked.Subscribe(scope, [this, handler = std::move(handler)] {
        PlayClick();
        handler();
    });
}

void Popup::Close() const {
    // Hides whichever popup is on top; `WaitAndClose` first waits until that is this one.
    Navigation().HidePopup(false, true);
}

Task Popup::WaitAndClose() {
    co_await Until([this] { return Navigation().GetCurrentPopup() == this && IsAtRest(); });
    Close();
}

Task Popup::WaitForFront(std::function<void()> call) {
    // Stricter than the wait in `WaitAndClose`: an overlay or a sheet can be topmost too.
    co_await Until([this] { return Navigation().Topmost() == this && IsAtRest(); });
    call();
}

void Popup::Slide(TransitionState state, PopupPosition destination, Tween move, std::function<void()> onEnd) {
    // This also drops an announcement due at the end of this frame, which waits in the same scope.
    // `_wasShown` then stays false, and `AppearFromRight` announces later.
    _slide.Cancel();
    _transitionState = state;
    Play(_slide, move.OnComplete([this, destination, onEnd = std::move(onEnd)] {
        // Settled before `onEnd`, whose handlers may start another slide; written afterwards,
        // these would overwrite its state.
        _popupPosition = destination;
        _transitionState = TransitionState::None;
        onEnd();
    }));
}

void Popup::AnnounceShown() {
    GetScene().GetScheduler().AtEndOfFrame(_slide, [this] {
        _wasShown = true;
        OnPopupShown.Raise();
    });
}

}  // namespace glintfall
