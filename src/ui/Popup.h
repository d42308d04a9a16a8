// Base of every screen and popup. It slides when the navigation controller says so, and reports the end.
#pragma once

#include <functional>

#include "base/Event.h"
#include "ecs/MetaTypes.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

class MenuNavigationController;
class SoundController;

class ITransitionable {
public:
    virtual ~ITransitionable() = default;

    virtual void AppearFromBottom() = 0;
    virtual void HideToBottom() = 0;
    virtual void HideToRight() = 0;
    virtual void AppearFromRight() = 0;
};

/// A popup that tells its opener when it closes, so that the opener can refresh itself.
struct IClosed {
    Event<IClosed&> Closed;
};

/// A subclass binds its nodes and wires its buttons in its constructor, and takes its arguments in `Init`;
/// `PopupFactory` calls both. A new slide takes over from one that is running.
class Popup : public Behaviour, public ITransitionable {
public:
    enum class TransitionState { None, AppearingFromBot, AppearingFromRight, HidingToBot, HidingToRight };

    static constexpr float TransitionDuration = 0.2f;

    void InitContrlollers(MenuNavigationController& menuNavigationController,
                          SoundController& soundController, double creationTime);

    /// The name of its template: "WonPopup".
    const std::string& ClassName() const { return GetNode().Name(); }
    /// In frame time, which unlike the calendar never runs backward.
    double CreationTime() const { return _creationTime; }
    bool IsMenuScreen() const { return _traits.isMenuScreen; }
    bool IsAbleToTransition() const { return _traits.slides; }
    bool CanAppearFromRight() const;
    /// In its place, and not sliding.
    bool IsAtRest() const;
    bool IsLeaving() const { return _transitionState == TransitionState::HidingToBot; }

    /// Places the popup at once.
    void SetPosition(PopupPosition position);
    void AppearFromBottom() final;
    /// From here on the popup takes no press.
    void HideToBottom() final;
    void HideToRight() final;
    void AppearFromRight() final;

    /// The back key went down while this was the topmost thing. Unless overridden, a popup or an overlay
    /// closes, and a screen quits the app.
    virtual void OnBackKey();
    /// Of a screen: whether the back key closes the popups over it that do not handle the key themselves.
    virtual bool LetsBackKeyClosePopups() const { return true; }
    /// Of a screen: the one above it was popped without a slide.
    virtual void OnUncovered() {}

    /// At the end of the frame in which it first came to rest on screen.
    Event<> OnPopupShown;
    Event<> OnPopupHidden;
    Event<Popup&> OnReadyToDestroy;
    Event<> OnBeginHideToBot;
    Event<> OnShowedFromRight;

protected:
    struct Traits {
        bool isMenuScreen = false;
        /// One that does not slide appears at once where its template puts it.
        bool slides = true;
    };

    explicit Popup(Node& node) : Popup(node, Traits()) {}
    Popup(Node& node, Traits traits);

    /// Neither is there yet in the constructor.
    MenuNavigationController& Navigation() const { return *_menuNavigationController; }
    SoundController& Sound() const { return *_soundController; }

    void PlayClick() const;
    /// Wires a button: the click sound, then the handler. With a `Scope`, until that is cancelled.
    void OnClick(Button& button, std::function<void()> handler) {
        OnClick(*this, button, std::move(handler));
    }
    void OnClick(const Owner& scope, Button& button, std::function<void()> handler);
    /// The usual way out: the top popup slides down, and the one under it comes back.
    void Close() const;
    /// For an answer that comes later, when another popup may have opened over this one.
    void CloseWhenOnTop() { StartTask(WaitAndClose()); }

    /// Calls at once or as soon as nothing covers the popup and it rests; never, once it is closing. For news
    /// that must not break into whatever the player has opened meanwhile.
    void WhenInFront(const Owner& scope, std::function<void()> call) {
        StartTask(scope, WaitForFront(std::move(call)));
    }

private:
    Task WaitAndClose();
    Task WaitForFront(std::function<void()> call);
    void Slide(TransitionState state, PopupPosition destination, Tween move, std::function<void()> onEnd);
    void AnnounceShown();

    Traits _traits;
    MenuNavigationController* _menuNavigationController = nullptr;
    SoundController* _soundController = nullptr;
    double _creationTime = 0;
    /// Written when a slide ends.
    PopupPosition _popupPosition = PopupPosition::HiddenAtBot;
    TransitionState _transitionState = TransitionState::None;
    bool _wasShown = false;
    Scope _slide;
};

}  // namespace glintfall
