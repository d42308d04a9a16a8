// Leads the player through connecting a social account: the busy overlay, the login, and a clash or an error.
#pragma once

#include "popups/profile/ConnectPlayerPopup.h"

namespace glintfall {

class Dialogs;
class NotificationsController;

class SocialConnection : public Owner {
public:
    struct Services {
        FBController& fb;
        NotificationsController& notifications;
        MenuNavigationController& navigation;
        const Dialogs& dialogs;
        const ConnectPlayerPopupFactory& connectPlayer;
    };

    explicit SocialConnection(const Services& services) : _services(services) {}

    /// `onEnd` is told once, when no overlay or error is in the way any more, whether it is connected.
    void Connect(Callback<bool> onEnd);
    /// The same from a popup, which takes no press meanwhile. `onConnected` runs only if the popup is still
    /// the current one.
    void ConnectFrom(Popup& popup, std::function<void()> onConnected);
    void Disconnect();

private:
    void LogIn();
    void OnLoggedIn();
    void OnClash(const std::string& oldPlayerName, const std::string& newPlayerName);
    void OnError();
    void StopWaiting();

    const Services _services;
    Callback<bool> _onEnd;
    Scope _waiting;
};

}  // namespace glintfall
