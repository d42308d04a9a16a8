#include "app/map/LoginRoad.h"

#include "engine/Scene.h"
#include "online/FBController.h"
#include "online/NetworkController.h"
#include "online/NotificationsController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void LoginRoad::Start(bool connectToFB) {
    NetworkController& network = _services.networkController;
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
    _login.Cancel();
    ProfileUpdated.Raise();
}

void LoginRoad::SetAnalyticsUserId() {
    const Player& player = _services.player;
    if (player.GetUserInfo().user.id >= 1 && player.CurrentLevel() == 1) {
        player.GetGlobals().SetInitialLevelUpCompleted(true);
    }
}

void LoginRoad::ConnectToFB() {
    LoadingPopup& busy = _services.dialogs.ShowBusy();
    busy.OnPopupShown.SubscribeOnce(*this, [this, &scheduler = busy.GetScene().GetScheduler()] {
        scheduler.AtEndOfFrame(*this, [this] { FBLogin(); });
    });
}

void LoginRoad::FBLogin() {
    FBController& social = _services.fbController;
    social.OnFBLoggedIn.Subscribe(_connecting, [this] {
        FinishConnecting();
        _services.notifications.RenewPushRegistration();
    });
    social.OnFBIdUnvailable.SubscribeOnce(
        _connecting, [this](const auto& oldName, const auto& newName) { FbIdUnavailable(oldName, newName); });
    social.OnFBLoggedCancel.Subscribe(_connecting, [this] { FinishConnecting(); });
    social.OnFBLoggedError.Subscribe(_connecting, [this] { ConnectFBError(); });
    social.FBLogin();
}

void LoginRoad::ConnectFBError() {
    _services.navigation.HideOverlay();
    _services.dialogs.ShowError().OnSubmitAction.Subscribe(*this, [this] { FinishConnecting(); });
}

void LoginRoad::FbIdUnavailable(const std::string& oldUserName, const std::string& newUserName) {
    const Callback<> logOut = {*this, [this] {
                                   EndConnecting();
                                   _services.fbController.FBLogout();
                                   AnnounceReady();
                               }};
    _services.navigation.ShowOverlay(_services.createConflictPopup(oldUserName, newUserName, logOut));
}

void LoginRoad::EndConnecting() {
    _connecting.Cancel();
    RefreshSocialData();
    _services.navigation.HideOverlay();
}

void LoginRoad::FinishConnecting() {
    EndConnecting();
    AnnounceReady();
}

void LoginRoad::RefreshSocialData() {
    _services.fbController.GetProfilePicture({});  // kept for the profile; the map shows the preset avatar
    _services.fbController.UpdateFriendsFromFacebook();
}

void LoginRoad::AnnounceReady() {
    if (!std::exchange(_announcedReady, true)) {
        ReadyForPopups.Raise();
    }
}

}  // namespace glintfall
