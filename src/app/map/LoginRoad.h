// Brings the player online when the map first opens: the game server's account, and if asked the social one.
#pragma once

#include <functional>
#include <string>

#include "base/Event.h"

namespace glintfall {

class Dialogs;
class FBController;
class MenuNavigationController;
class NetworkController;
class NotificationsController;
class Player;
class Popup;

/// Whatever fails, the map goes on with the local profile.
class LoginRoad : public Owner {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        FBController& fbController;
        NotificationsController& notifications;
        MenuNavigationController& navigation;
        const Dialogs& dialogs;
        /// Makes the popup that asks which of two accounts, by their names, is to be kept.
        std::function<Popup&(const std::string&, const std::string&, Callback<> onClose)> createConflictPopup;
    };

    explicit LoginRoad(Services services) : _services(std::move(services)) {}

    void Start(bool connectToFB);

    /// Once, when nothing of the social connection is in the way any more; it does not wait for the server.
    Event<> ReadyForPopups;
    /// The login has ended, well or not.
    Event<> ProfileUpdated;

private:
    void UpdatePlayerDataFromPrevBuild();
    void OnUserUpdate();
    void SetAnalyticsUserId();

    void ConnectToFB();
    void FBLogin();
    void ConnectFBError();
    void FbIdUnavailable(const std::string& oldUserName, const std::string& newUserName);
    void EndConnecting();
    void FinishConnecting();
    void RefreshSocialData();
    void AnnounceReady();

    const Services _services;
    Scope _login;
    Scope _connecting;
    bool _announcedReady = false;
};

}  // namespace glintfall
