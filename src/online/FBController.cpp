#include "online/FBController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "online/NetworkController.h"
#include "online/UrlText.h"
#include "player/Player.h"

namespace glintfall {
namespace {

constexpr const char* ProfilePath = "/me?fields=first_name,last_name,picture";

std::optional<FBController::Profile> ReadProfile(const SocialResult& result) {
    if (!result.error.empty() || result.cancelled) {
        return std::nullopt;
    }
    try {
        const Json json = Json::Parse(result.rawResult, "the social profile");
        return FBController::Profile{
            .id = json["id"].AsString(),
            .imageUrl = json["picture"]["data"]["url"].AsString(),
            .name = json["first_name"].AsString() + " " + json["last_name"].AsString()};
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

/// The first page only; empty if any of it cannot be read.
std::vector<int64_t> FbGetFriendsList(const SocialResult& result) {
    std::vector<int64_t> ids;
    try {
        for (const Json& element : Json::Parse(result.rawResult, "the social friends")["data"].Items()) {
            const auto id = ParseInt64(element["id"].AsString());
            if (!id) {
                element["id"].Fail("expected a number");
            }
            ids.push_back(*id);
        }
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        ids.clear();
    }
    return ids;
}

struct FBShareResult {
    std::string error;
    bool cancelled = false;
    /// Despite its name, a share that reports this earns nothing.
    bool did_complete = false;
};

FBShareResult ReadShareResult(const SocialResult& result) {
    Log::Info("{}", result.rawResult);
    FBShareResult share = {.error = result.error, .cancelled = result.cancelled};
    if (share.error.empty() && !share.cancelled && !result.rawResult.empty()) {
        try {
            share.did_complete = Json::Parse(result.rawResult, "the share")["did_complete"].BoolOr(false);
        } catch (const JsonError& error) {
            share.error = error.what();
        }
    }
    return share;
}

}  // namespace

FBController::FBController(SocialNetwork& social, ServiceSettings::Social settings,
                           NetworkController& networkController, Player& player, Callback<> onInitEnd)
    : _social(social),
      _settings(std::move(settings)),
      _networkController(networkController),
      _player(player),
      _onInit(std::move(onInitEnd)) {}

void FBController::Init() {
    if (_social.IsInitialized()) {
        return;
    }
    _social.Initialize(_settings.appId, {*this, [this] { InitCallback(); }});
}

void FBController::InitCallback() {
    Log::Info("The social network is {}", _social.IsInitialized() ? "ready" : "not available");
    _onInit();
}

void FBController::FBLogin() {
    _social.LogInWithReadPermissions({"email", "user_friends"},
                                     {*this, [this](const SocialResult& result) { AuthCallback(result); }});
}

void FBController::AuthCallback(const SocialResult& result) {
    if (_social.IsLoggedIn()) {
        Log::Info("Logged in to the social network as {}", _social.UserId());
        FetchCheckFBProfile();
    } else if (result.cancelled) {
        OnFBLoggedCancel.Raise();
    } else {
        OnFBLoggedError.Raise();
    }
}

void FBController::FetchCheckFBProfile() {
    _social.GraphGet(ProfilePath, {*this, std::bind_front(&FBController::FetchCheckProfileCallback, this)});
}

void FBController::FetchCheckProfileCallback(const SocialResult& result) {
    const auto profile = ReadProfile(result);
    if (!profile) {
        OnFBLoggedError.Raise();
        return;
    }
    _checkedProfile = *profile;
    // The check reads the record as it is at the call; the record keeps the id only once it is known to be
    // free.
    StoreProfile(*profile);
    _networkController.CheckFbid({*this, std::bind_front(&FBController::CheckFBIDResponse, this)},
                                 {*this, [this](const std::string&) { OnFBLoggedError.Raise(); }});
    StoreProfile({});
}

void FBController::CheckFBIDResponse(bool available, int ownerId, const std::string& ownerName) {
    if (available) {
        FinishLogin();
        return;
    }
    Log::Info("NewUserId: {} / OldUserId: {} / OldUserName: {}", _player.GetUserInfo().user.id, ownerId,
              ownerName);
    _oldUserId = ownerId;
    OnFBIdUnvailable.Raise(ownerName, _player.Name());
}

void FBController::ChangeUser() {
    ChangeAccount(_oldUserId, _player.GetUserInfo().user.id);
}

void FBController::ConnectUser() {
    ChangeAccount(_player.GetUserInfo().user.id, _oldUserId);
}

void FBController::ChangeAccount(int changeTo, int giveUp) {
    _networkController.ChangeUser(changeTo, giveUp, _checkedProfile.id, _checkedProfile.imageUrl,
                                  _checkedProfile.name,
                                  {*this, [this](const std::string&, int code) { UserChanged(code); }});
}

void FBController::UserChanged(int code) {
    if (code == 0) {
        OnFBLoggedError.Raise();
        return;
    }
    Log::Info("{}", _player.GetUserInfo().user.fbName);
    FinishLogin();
    OnUserChanged.Raise();
}

void FBController::FinishLogin() {
    GetProfilePicture({*this, [this](const std::string&) { ProfilePictureLoaded(); }});
    GetFriendsList({*this, std::bind_front(&FBController::FriendListLoaded, this)});
    FetchFBProfile();
}

void FBController::ProfilePictureLoaded() {
    Log::Info("OnFBLoggedIn");
    OnFBLoggedIn.Raise();
}

void FBController::FetchFBProfile() {
    _social.GraphGet(ProfilePath, {*this, std::bind_front(&FBController::FetchProfileCallback, this)});
}

void FBController::FetchProfileCallback(const SocialResult& result) {
    // The player may have logged out since it was asked for.
    if (const auto profile = ReadProfile(result); profile && IsLoggedIn()) {
        StoreProfile(*profile);
        PushUser();
    }
}

void FBController::FBLogout() {
    StoreProfile({});
    OnFBLoggedOut.Raise();
    PushUser();
    _social.LogOut();
}

void FBController::StoreProfile(const Profile& profile) {
    UserData& user = _player.GetUserInfo().user;
    user.facebookId = profile.id;
    user.fbImageUrl = profile.imageUrl;
    user.fbName = profile.name;
    _player.SaveUser();
}

void FBController::PushUser() {
    _networkController.UpdateUserInfo(_player.GetUserInfo(), {}, {*this, [this](const std::string& error) {
                                                                      FBLoggedOutError.Raise(error);
                                                                  }});
}

void FBController::GetProfilePicture(PictureCallback callback) {
    if (IsLoggedIn()) {
        _social.GraphGet(
            "me/picture?type=square&height=128&width=128",
            {*this, [this, callback](const SocialResult& result) { FbGetPicture(result, callback); }});
    }
    callback(_profilePicture);
}

void FBController::FbGetPicture(const SocialResult& result, const PictureCallback& callback) {
    if (result.picture.empty()) {
        callback(_profilePicture);
    } else {
        GetUserFBImage(result, callback);
    }
}

void FBController::GetUserFBImage(const SocialResult& result, const PictureCallback& callback) {
    _profilePicture = result.picture;
    callback(_profilePicture);
}

void FBController::GetFbAvatar(const std::string& fbId, PictureCallback onLoaded, Callback<> onError) {
    if (!MayShowPictureOf(fbId)) {
        onError();
        return;
    }
    const auto onFetched = [onLoaded, onError](const SocialResult& result) {
        if (!result.error.empty() || result.picture.empty()) {
            onError();
        } else {
            onLoaded(result.picture);
        }
    };
    _social.GraphGet(_settings.graphHost + PercentEncode(fbId) + "/picture?width=128&height=128",
                     {*this, onFetched});
}

bool FBController::MayShowPictureOf(const std::string& fbId) const {
    const auto& friends = _player.FriendsData();
    const std::string& ownId = _player.GetUserInfo().user.facebookId;
    return friends && !ownId.empty() && !fbId.empty() &&
           std::ranges::any_of(
               *friends, [&](const FriendData& each) { return each.facebookId == fbId || ownId == fbId; });
}

void FBController::GetFriendsList(Callback<const std::vector<int64_t>&> callback) {
    _social.GraphGet("/me/friends",
                     {*this, [callback](const SocialResult& result) { callback(FbGetFriendsList(result)); }});
}

void FBController::UpdateFriendsFromFacebook() {
    if (IsLoggedIn()) {
        GetFriendsList({*this, std::bind_front(&FBController::FriendListLoaded, this)});
    }
}

void FBController::FriendListLoaded(const std::vector<int64_t>& ids) {
    _networkController.UpdateFriendList(ids);
}

bool FBController::IsShareGameWonAvailable() const {
    constexpr int DaysBetweenShares = 7;
    constexpr int FirstSharingLevel = 5;

    const DateTime lastShared = _player.GetGlobals().FBGameWonSharedLastTime();
    const DateTime now = _player.GetGlobals().GetClock().Now();
    const TimeSpan since = now - lastShared;
    Log::Info("oldDate: {}", lastShared.ToIso());
    Log::Info("Current Date {}", now.ToIso());
    Log::Info("Difference: {} h Days {}", since.TotalHours(), since.TotalDays());
    return since.TotalDays() >= DaysBetweenShares && _player.CurrentLevel() >= FirstSharingLevel;
}

bool FBController::IsFBShareInCoinsShopAvailable() const {
    return _player.GetGlobals().FBShareInCoinsShopAvailable();
}

void FBController::GameWonFBShare() {
    Log::Info("FB Start Share Game Won");
    ProceedShareGameWon();
}

void FBController::ProceedShareGameWon() {
    _social.FeedShare(PostOf("apps/glintfall/level_completed.html"),
                      {*this, std::bind_front(&FBController::GameWonFBShareCallback, this)});
}

void FBController::FBShareCoinsShop() {
    Log::Info("FB Start Share in CoinsShop");
    ProceedShareCoinsShop();
}

void FBController::ProceedShareCoinsShop() {
    _social.FeedShare(PostOf("apps/glintfall/free_coins.html"),
                      {*this, std::bind_front(&FBController::CoinsShopFBShareCallback, this)});
}

FeedPost FBController::PostOf(std::string_view page) const {
    const std::string link = _settings.sharePagesHost + std::string(page);
    return {.link = link,
            .linkName = "Tessaroo",
            .linkCaption = "LinkCaption",
            .linkDescription = "LinkDescription",
            .picture = link};
}

void FBController::GameWonFBShareCallback(const SocialResult& result) {
    const FBShareResult share = ReadShareResult(result);
    Log::Info("FB Share did complete is: {}", share.did_complete);
    if (!share.error.empty()) {
        Log::Warning("{}", share.error);
        OnFBGameWonSharedError.Raise();
    } else if (share.cancelled || share.did_complete) {
        Log::Info("FB GameWon Shared is {}", share.cancelled ? "Cancel" : "did complete true");
        OnFBGameWonSharedCancel.Raise();
    } else {
        Log::Info("FB GameWon Shared is Success");
        Globals& globals = _player.GetGlobals();
        globals.SetFBGameWonSharedLastTime(globals.GetClock().Now());
        _player.AddCoins(ShareRewardCoins);
        OnFBGameWonShared.Raise();
    }
}

void FBController::CoinsShopFBShareCallback(const SocialResult& result) {
    const FBShareResult share = ReadShareResult(result);
    if (!share.error.empty()) {
        Log::Warning("{}", share.error);
        OnFBCoinsShopSharedError.Raise();
    } else if (share.cancelled) {
        Log::Info("FB Shared in CoinsShop is Cancel");
        OnFBCoinsShopSharedCancel.Raise();
    } else if (share.did_complete) {
        Log::Info("FB Shared is did complete true");
        OnFBCoinsShopSharedError.Raise();
    } else {
        _player.GetGlobals().SetFBShareInCoinsShopAvailable(false);
        _player.AddCoins(ShareRewardCoins);
        OnFBCoinsShopShared.Raise();
    }
}

}  // namespace glintfall
