// The app's one navigator: a stack of screens, a stack of popups over them, one overlay, and the shade.
#pragma once

#include <vector>

#include "ui/Popup.h"

namespace glintfall {

/// It owns whatever it is given to show, and destroys it when it has been hidden. An operation that the
/// present state cannot serve does nothing.
class MenuNavigationController : public Owner {
public:
    /// Makes the menu root, the portrait area in which all screens and popups stand, as a child of `canvas`.
    explicit MenuNavigationController(Node& canvas);

    /// The screen on top, from the moment its push starts.
    Popup* CurrentMenuScreen() const { return _currentMenuScreen.Get(); }
    /// The popup last shown. It stays current while it slides away, until it is destroyed.
    Popup* CurrentPopup() const { return _currentPopup.Get(); }
    Popup* CurrentOverlay() const { return _currentOverlay.Get(); }
    Popup* CurrentSheet() const { return _currentSheet.Get(); }
    /// The top of the popup stack.
    Popup* GetCurrentPopup() const { return _popups.empty() ? nullptr : _popups.back(); }
    /// Bottom first.
    const std::vector<Popup*>& Popups() const { return _popups; }
    /// The sheet, or else whichever of the screen, the overlay and the popups on screen is drawn last.
    Popup* Topmost() const;
    /// Whether a screen is sliding in, or a screen or popup is sliding away for good.
    bool IsInTransition() const;

    void PushMenuScreen(Popup& menuScreen);
    /// The last screen is never removed. A screen popped at once without `needAutoDestroy` is the caller's.
    void PopMenuScreen(bool popImmidiately, bool needAutoDestroy);

    void ShowPopup(Popup& popup, bool hidePrevPopup);
    void HidePopup(bool hideImmidiately, bool showPrevPopup);
    /// With no popup open, the given one is destroyed unseen.
    void HidePopupAndOpen(Popup& popup, bool hideImmidiately);

    /// In place of any other overlay, with no slide and no shade.
    void ShowOverlay(Popup& overlay, PopupPosition position = PopupPosition::Shown);
    void HideOverlay();

    /// A sheet is the window of a store or an ad, and takes the place of any other. It covers the whole game,
    /// which goes on under it undisturbed.
    void ShowSheet(Popup& sheet);
    void HideSheet();

    void TryShowPreviousPopupFromRight();
    void HideShadowUnderLastPopup();

    /// What the back key does to a screen, popup or overlay that has no answer of its own.
    void Dismiss(Popup& topmost);
    Event<> QuitRequested;

    bool IsVisible() const { return _menuRoot.IsActive(); }
    void SetIsVisible(bool visible) { _menuRoot.SetActive(visible); }
    void OnAppButtonPressed();

private:
    void FitMenuRoot();
    void OnMenuScreenShown();
    void PlacePopup(Popup& popup);
    void RemoveTopPopup(bool hideImmidiately, bool showPrevPopup);
    void OnPopupReadyToDestroy(Popup& popup, bool showPrevPopup);
    /// Whether it was opened over the current screen, and not over one further down.
    bool BelongsToCurrentScreen(const Popup& popup) const;
    void PlaceShadeBelow(const Popup& popup);
    void FadeShade(float alpha);

    Node& _menuRoot;
    Node& _sheetRoot;
    Node& _shadowcaster;
    const float _shadowMaxAlpha;
    Scope _shadeFade;

    std::vector<Popup*> _menuScreens;
    std::vector<Popup*> _popups;
    Weak<Popup> _currentMenuScreen;
    Weak<Popup> _currentPopup;
    Weak<Popup> _currentOverlay;
    Weak<Popup> _currentSheet;
    /// Waits for the screen that is sliding in.
    Scope _push;
    bool _isPushing = false;
};

}  // namespace glintfall
