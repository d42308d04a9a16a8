/*
 * Runs one login from the busy dialog to a single yes or no for the caller. Connect shows the
 * dialog, LogIn then listens for the outcomes and starts the login, and the handlers end the wait
 * and call `_onEnd`. A clash first asks the player which account to use.
 */
#include "popups/profile/SocialConnection.h"

#include "online/FBController.h"
#include "online/NotificationsController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void SocialConnection::Connect(Callback<bool> onEnd) {
    _onEnd = std::move(onEnd);
    // Drops the listeners of an earlier try, so that its late results cannot reach the new
    // `onEnd`.
    _waiting.Cancel();
    _services.dialogs.ShowBusy().OnPopupShown.SubscribeOnce(_waiting, [this] { LogIn(); });
}

void SocialConnection::ConnectFrom(Popup& popup, std::function<void()> onConnected) {
    const auto onEnd = [this, &popup, onConnected = std::move(onConnected)](bool connected) {
        popup.GetNode().SetInteractable(true);
        // `onConnected` closes or replaces the current popup, so it must not run if another one
        // has come up during the login.
        if (connected && _services.navigation.GetCurrentPopup() == &popup) {
            onConnected();
        }
    };
    // Blocks the popup until `onEnd` runs, which gives input back on success and failure alike.
    popup.GetNode().SetInteractable(false);
    Connect({popup, onEnd});
}

void SocialConnection::Disconnect() {
    _services.fb.FBLogout();
    _services.notifications.RenewPushRegistration();
}

void SocialConnection::LogIn() {
    FBController& fb = _services.fb;
    fb.OnFBLoggedIn.Subscribe(_waiting, [this] { OnLoggedIn(); });
    fb.OnFBIdUnvailable.SubscribeOnce(_waiting, std::bind_front(&SocialConnection::OnClash, this));
    fb.OnFBLoggedError.Subscribe(_waiting, [this] { OnError(); });
    fb.OnFBLoggedCancel.Subscribe(_waiting, [this] {
        StopWaiting();
        _onEnd(false);
    });
    fb.FBLogin();
}

void SocialConnection::OnLoggedIn() {
    StopWaiting();
    _onEnd(true);
    _services.notifications.RenewPushRegistration();
}

// The wait is not stopped here: after either choice of account, the other listeners must still
// catch the result. Only leaving without a choice ends it, with a logout and a no.
void SocialConnection::OnClash(const std::string& oldPlayerName, const std::string& newPlayerName) {
    const auto logOut = [this] {
        StopWaiting();
        _services.fb.FBLogout();
        _onEnd(false);
    };
    _services.navigation.ShowOverlay(
        _services.connectPlayer.Create(oldPlayerName, newPlayerName, Callback<>(*this, logOut)));
}

void SocialConnection::OnError() {
    StopWaiting();
    // The caller hears of the failure only when the error is submitted, so a popup blocked by
    // ConnectFrom stays blocked until then.
    _services.dialogs.ShowError().OnSubmitAction.Subscribe(*this, [this] { _onEnd(false); });
}

void SocialConnection::StopWaiting() {
    _waiting.Cancel();
    _services.dialogs.HideBusy();
}

}  // namespace glintfall
