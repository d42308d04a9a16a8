/*
 * Start subscribes to the results, begins the social part and then the server login, which run
 * independently. The login's end raises ProfileUpdated, and the social part's end raises
 * ReadyForPopups, at once if no connection was asked for.
 */
#include "app/map/LoginRoad.h"

#include "online/FBController.h"
#include "online/NetworkController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"

namespace glintfall {

void LoginRoad::Start(bool connectToFB) {
    NetworkController& network = _services.networkController;
    // The `_login` subscriptions end with the first answer, those on `*this` stay.
    network.OnGetUser.Subscribe(_login, [this] { OnUserUpdate(); });
    network.OnGetUser.Subscribe(*this, [this] { SetAnalyticsUserId(); });
    network.GetUserError.Subscribe(_login, [this](const std::string&) { OnUserUpdate(); });
    _services.fbController.OnUserChanged.Subscribe(*this, [this] { SetAnalyticsUserId(); });

    if (connectToFB) {
        ConnectToFB();
        _services.fbController.OnUserChanged.Subscribe(*this, [this] { AnnounceReady(); });
    } else {
        RefreshSocialData();
        AnnounceReady();
    }
    UpdatePlayerDataFromPrevBuild();
}

void LoginRoad::UpdatePlayerDataFromPrevBuild() {
    Globals& globals = _services.player.GetGlobals();
    const std::string oldToken = globals.Store().GetString(Globals::OldTokenKey);
    // An old token is taken over only while no new one is stored; otherwise the normal login runs.
    if (globals.GlintfallToken().empty() && !oldToken.empty()) {
        globals.SetGlintfallToken(oldToken);
        globals.SetAvatarIsSet("true");
        _services.player.GetUserInfo().token.Token = oldToken;
        _services.networkController.GetUserWithToken(oldToken);
        return;
    }
    _services.networkController.Login({*this, [this](const std::string& error) {
                                           OnUserUpdate();
                                           _services.dialogs.ShowError(error);
                                       }});
}

void LoginRoad::OnUserUpdate() {
    // Only the busy one: on a slow line the player may be spinning the daily wheel by now.
    _services.dialogs.HideBusy();
    // Ends both `_login` subscriptions, so a later user update does not raise ProfileUpdated
    // through them.
    _login.Cancel();
    ProfileUpdated.Raise();
}

// Marks the initial level-up as completed when the user's id is 1 or more and the player is still
// on level 1.
void LoginRoad::SetAnalyticsUserId() {
    const Player& player = _services.player;
    if (player.GetUserInfo().user.id >= 1 && player.CurrentLevel() == 1) {
        player.GetGlobals().SetInitialLevelUpCompleted(true);
    }
}

void LoginRoad::ConnectToFB() {
    const auto onEnd = [this](bool /*connected*/) {
        RefreshSocialData();
        AnnounceReady();
    };
    _social.Connect({*this, onEnd});
}

void LoginRoad::RefreshSocialData() {
    _services.fbController.GetProfilePicture({});  // kept for the profile; the map shows the preset avatar
    _services.fbController.UpdateFriendsFromFacebook();
}

void LoginRoad::AnnounceReady() {
    // Both the user change and the connection's end may lead here; the exchange lets only the
    // first one raise the event.
    if (!std::exchange(_announcedReady, true)) {
        ReadyForPopups.Raise();
    }
}

}  // namespace glintfall
