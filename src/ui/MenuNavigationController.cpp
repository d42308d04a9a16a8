/*
 * Keeps the order in which screens, popups, an overlay and a sheet lie over one another, with one
 * shade moved among the children of `_menuRoot`. Screens and popups each have a stack with the
 * latest at its back. What is taken off a stack may live on until its slide ends; only then is it
 * destroyed, and an earlier popup may come back. A sliding screen joins its stack when
 * `OnMenuScreenShown` ends the push, so pushing and popping call that first.
 */
#include "ui/MenuNavigationController.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/Scene.h"

namespace glintfall {
namespace {

/// The portrait area grows with a tall screen, but only this far.
constexpr float TallestMenuRoot = 1400;
/// Below this the shade counts as gone.
constexpr float FaintShade = 0.05f;

/// Keeps the shade from ever lying on top of everything, where it would take every press.
class ShadowCaster final : public Behaviour {
public:
    using Behaviour::Behaviour;

private:
    void Tick() override {
        const int index = GetNode().SiblingIndex();
        if (index == GetNode().Parent()->ChildCount() - 1) {
            GetNode().SetSiblingIndex(index - 1);
        }
    }
};

Popup& PopLast(std::vector<Popup*>& stack) {
    Popup& last = *stack.back();
    stack.pop_back();
    return last;
}

}  // namespace

MenuNavigationController::MenuNavigationController(Node& canvas)
    : _menuRoot(canvas.Add("MenuRoot")),
      _sheetRoot(canvas.Add("SheetRoot")),
      _shadowcaster(_menuRoot.Instantiate("Shared/Shade")),
      _shadowMaxAlpha(_shadowcaster.Alpha()) {
    // The template's own alpha has just been kept in `_shadowMaxAlpha` as the target of later
    // fades, so it must be read before this line.
    _shadowcaster.SetAlpha(0);
    _shadowcaster.Attach<ShadowCaster>();
    _menuRoot.SetClips(true);
    FitMenuRoot();
    canvas.GetScene().Resized.Subscribe(*this, [this] { FitMenuRoot(); });
}

// A sheet wins over everything. Otherwise the highest sibling wins: with the screen at 1, a popup
// at 3 and the overlay at 4, it is the overlay. A popup that can appear from the right is left
// out, as it is not on show.
Popup* MenuNavigationController::Topmost() const {
    if (_currentSheet) {
        return CurrentSheet();
    }
    Popup* const popup = GetCurrentPopup();
    Popup* topmost = CurrentMenuScreen();
    for (Popup* const candidate :
         {popup && !popup->CanAppearFromRight() ? popup : nullptr, CurrentOverlay()}) {
        if (candidate &&
            (!topmost || candidate->GetNode().SiblingIndex() > topmost->GetNode().SiblingIndex())) {
            topmost = candidate;
        }
    }
    return topmost;
}

bool MenuNavigationController::IsInTransition() const {
    // Looks at the children, not at the stacks, because a popup that is sliding away for good has
    // already left its stack.
    return _isPushing || std::ranges::any_of(_menuRoot.Children(), [](const Node& child) {
               const Popup* const popup = child.Get<Popup>();
               return popup && popup->IsLeaving();
           });
}

void MenuNavigationController::PushMenuScreen(Popup& menuScreen) {
    OnMenuScreenShown();
    if (Popup* const top = GetCurrentPopup()) {
        _currentPopup = top;
        top->HideToRight();
    }
    menuScreen.GetNode().SetParent(_menuRoot);
    menuScreen.GetNode().SetActive(true);

    if (menuScreen.IsAbleToTransition()) {
        // The new screen is current from here on, but the old one stays at the back of
        // `_menuScreens`, and visible, until the slide ends.
        _currentMenuScreen = menuScreen;
        FadeShade(0);
        _isPushing = true;
        menuScreen.OnPopupShown.Subscribe(_push, [this] { OnMenuScreenShown(); });
        // No presses reach the menu during the slide; `OnMenuScreenShown` turns them on again.
        _menuRoot.SetInteractable(false);
        menuScreen.AppearFromBottom();
    } else {
        if (_currentMenuScreen) {
            _currentMenuScreen->GetNode().SetActive(false);
        }
        _menuScreens.push_back(&menuScreen);
        _currentMenuScreen = menuScreen;
    }
}

void MenuNavigationController::PopMenuScreen(bool popImmidiately, bool needAutoDestroy) {
    OnMenuScreenShown();  // a screen that is still sliding in is the one meant
    // The last screen is never popped.
    if (_menuScreens.size() <= 1) {
        return;
    }
    Popup& popped = PopLast(_menuScreens);
    Popup& uncovered = *_menuScreens.back();
    const bool slides = popped.IsAbleToTransition() && !popImmidiately;
    // A screen that slides out is always destroyed at the end; `needAutoDestroy` matters only for
    // one that goes at once.
    if (slides) {
        popped.OnReadyToDestroy.Subscribe(*this, [this](Popup& screen) {
            screen.GetNode().Destroy();
            TryShowPreviousPopupFromRight();
        });
        popped.HideToBottom();
    } else if (needAutoDestroy) {
        popped.GetNode().Destroy();
    }
    _currentMenuScreen = uncovered;
    uncovered.GetNode().SetActive(true);
    if (!slides) {
        uncovered.OnUncovered();
        TryShowPreviousPopupFromRight();
    }
}

void MenuNavigationController::ShowPopup(Popup& popup, bool hidePrevPopup) {
    // Must be worked out before `PlacePopup`, after which the stack is never empty.
    const bool fadeIn = _popups.empty() || std::abs(_shadowcaster.Alpha()) < FaintShade;
    if (hidePrevPopup && !_popups.empty()) {
        _popups.back()->HideToRight();
    }
    PlacePopup(popup);
    PlaceShadeBelow(popup);
    if (fadeIn) {
        FadeShade(_shadowMaxAlpha);
    }
    popup.AppearFromBottom();
}

void MenuNavigationController::HidePopup(bool hideImmidiately, bool showPrevPopup) {
    if (_popups.empty()) {
        return;
    }
    // A popup that cannot slide is removed at once. The earlier popup then returns from here;
    // after a slide it returns from `OnPopupReadyToDestroy`.
    hideImmidiately = hideImmidiately || !_popups.back()->IsAbleToTransition();
    RemoveTopPopup(hideImmidiately, showPrevPopup);
    if (hideImmidiately && showPrevPopup) {
        TryShowPreviousPopupFromRight();
    } else if (hideImmidiately) {
        _shadowcaster.SetSiblingIndex(0);
        FadeShade(0);
    }
    HideShadowUnderLastPopup();
}

void MenuNavigationController::HidePopupAndOpen(Popup& popup, bool hideImmidiately) {
    // With no popup to replace, the new one is destroyed, so a caller may not count on it after
    // this call.
    if (_popups.empty()) {
        popup.GetNode().Destroy();
        return;
    }
    // The earlier popup is not brought back, since the new one takes the place of the removed one.
    // The shade is left as it is.
    RemoveTopPopup(hideImmidiately || !_popups.back()->IsAbleToTransition(), false);
    PlacePopup(popup);
    popup.AppearFromBottom();
}

void MenuNavigationController::ShowOverlay(Popup& overlay, PopupPosition position) {
    HideOverlay();
    overlay.GetNode().SetParent(_menuRoot);
    overlay.SetPosition(position);
    _currentOverlay = overlay;
}

void MenuNavigationController::HideOverlay() {
    // The member is emptied before the node is destroyed, so it never refers to an overlay on its
    // way out.
    if (Popup* const overlay = std::exchange(_currentOverlay, {}).Get()) {
        overlay->GetNode().Destroy();
    }
}

void MenuNavigationController::ShowSheet(Popup& sheet) {
    HideSheet();
    sheet.GetNode().SetParent(_sheetRoot);
    _currentSheet = sheet;
}

void MenuNavigationController::HideSheet() {
    if (Popup* const sheet = std::exchange(_currentSheet, {}).Get()) {
        sheet->GetNode().Destroy();
    }
}

void MenuNavigationController::TryShowPreviousPopupFromRight() {
    _currentPopup = GetCurrentPopup();
    // A popup that belongs to a screen further down stays hidden until that screen is uncovered.
    if (!_currentPopup || !_currentPopup->CanAppearFromRight() || !BelongsToCurrentScreen(*_currentPopup)) {
        return;
    }
    _currentPopup->AppearFromRight();
    PlaceShadeBelow(*_currentPopup);
    FadeShade(_shadowMaxAlpha);
}

void MenuNavigationController::HideShadowUnderLastPopup() {
    // The search starts at the front of the stack, so the shade goes under the lowest popup that
    // is not a menu screen and darkens what is beneath them all.
    const auto lowest =
        std::ranges::find_if(_popups, [](const Popup* popup) { return !popup->IsMenuScreen(); });
    if (lowest != _popups.end() && BelongsToCurrentScreen(**lowest)) {
        PlaceShadeBelow(**lowest);
    } else {
        FadeShade(0);
    }
}

void MenuNavigationController::Dismiss(Popup& topmost) {
    // With nothing above the screen, dismissing it asks to quit. Otherwise the current screen may
    // forbid closing, and then nothing happens.
    if (&topmost == CurrentMenuScreen()) {
        Log::Info("Quit");
        QuitRequested.Raise();
    } else if (!_currentMenuScreen || _currentMenuScreen->LetsBackKeyClosePopups()) {
        &topmost == CurrentOverlay() ? HideOverlay() : HidePopup(false, true);
    }
}

void MenuNavigationController::OnAppButtonPressed() {
    if (_popups.empty()) {
        PopMenuScreen(false, true);
    }
}

void MenuNavigationController::FitMenuRoot() {
    // A canvas 1600 high gives a root of 1400, one 1200 high keeps its 1200.
    const float height = std::min(_menuRoot.GetScene().CanvasSize().y, TallestMenuRoot);
    _menuRoot.SetSize({Scene::ReferenceSize.x, height});
    _sheetRoot.SetSize(_menuRoot.Size());
}

void MenuNavigationController::OnMenuScreenShown() {
    // Runs once per push, whether the slide ended or another push or pop cut it short; later calls
    // do nothing.
    if (!std::exchange(_isPushing, false)) {
        return;
    }
    _push.Cancel();
    if (!_menuScreens.empty()) {
        // The back of the stack is still the covered screen here, so this must come before the new
        // one is added.
        _menuScreens.back()->GetNode().SetActive(false);
    }
    if (Topmost() != GetCurrentPopup()) {
        _shadowcaster.SetSiblingIndex(0);  // unless a popup has opened over the screen meanwhile
    }
    _menuScreens.push_back(CurrentMenuScreen());
    _menuRoot.SetInteractable(true);
}

void MenuNavigationController::PlacePopup(Popup& popup) {
    _popups.push_back(&popup);
    _currentPopup = popup;
    popup.GetNode().SetParent(_menuRoot);
}

void MenuNavigationController::RemoveTopPopup(bool hideImmidiately, bool showPrevPopup) {
    // Leaves the stack before its slide begins, so the next call already works on the popup below
    // it.
    Popup& popup = PopLast(_popups);
    if (hideImmidiately) {
        popup.GetNode().Destroy();
        return;
    }
    popup.OnReadyToDestroy.Subscribe(
        *this, [this, showPrevPopup](Popup& hidden) { OnPopupReadyToDestroy(hidden, showPrevPopup); });
    popup.HideToBottom();
}

void MenuNavigationController::OnPopupReadyToDestroy(Popup& popup, bool showPrevPopup) {
    // A popup opened during the slide keeps the shade where it is.
    if (_popups.empty()) {
        _shadowcaster.SetSiblingIndex(0);
    }
    popup.GetNode().Destroy();
    if (showPrevPopup) {
        TryShowPreviousPopupFromRight();
    }
}

bool MenuNavigationController::BelongsToCurrentScreen(const Popup& popup) const {
    // A popup created before the current screen was opened over an earlier one. Equal times count
    // as the current screen's.
    return !_currentMenuScreen || popup.CreationTime() >= _currentMenuScreen->CreationTime();
}

void MenuNavigationController::PlaceShadeBelow(const Popup& popup) {
    const int index = popup.GetNode().SiblingIndex();
    // Taking the shade out from below shifts the popup down by one. With the shade at 0 and the
    // popup at 3, the shade goes to 2 and the popup stays at 3; with the shade at 5, it takes 3
    // and pushes the popup to 4.
    _shadowcaster.SetSiblingIndex(_shadowcaster.SiblingIndex() < index ? index - 1 : index);
}

void MenuNavigationController::FadeShade(float alpha) {
    // Ends the running fade first, so that two fades never pull the alpha towards different
    // targets.
    _shadeFade.Cancel();
    _shadowcaster.Play(_shadeFade, Tween::Fade(_shadowcaster, alpha, Popup::TransitionDuration));
}

}  // namespace glintfall
