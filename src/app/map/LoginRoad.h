// Brings the player online when the map first opens: the game server's account, and if asked the social one.
#pragma once

#include "base/Event.h"
#include "popups/profile/SocialConnection.h"

namespace glintfall {

class NetworkController;
class Player;

/// Whatever fails, the map goes on with the local profile.
class LoginRoad : public Owner {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        FBController& fbController;
        const Dialogs& dialogs;
        const SocialConnection::Services& social;
    };

    explicit LoginRoad(const Services& services) : _services(services) {}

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
    void RefreshSocialData();
    void AnnounceReady();

    const Services _services;
    Scope _login;
    SocialConnection _social{_services.social};
    bool _announcedReady = false;
};

}  // namespace glintfall
