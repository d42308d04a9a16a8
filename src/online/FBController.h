// Links the player's account to a social-network account, and serves what the game takes from there:
// pictures, friends, and two shares that pay coins.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Event.h"
#include "online/ServiceSettings.h"
#include "online/services/SocialNetwork.h"

namespace glintfall {

class NetworkController;
class Player;

class FBController : public Owner {
public:
    static constexpr int ShareRewardCoins = 50;

    /// Gets what an image can show as its sprite; empty for no picture.
    using PictureCallback = Callback<const std::string&>;

    FBController(SocialNetwork& social, ServiceSettings::Social settings,
                 NetworkController& networkController, Player& player, Callback<> onInitEnd = {});

    void Init();
    bool IsLoggedIn() const { return _social.IsLoggedIn(); }

    /// Ends in one of the four events below.
    void FBLogin();
    /// Raised twice for each success: at once, and when the player's picture has been fetched.
    Event<> OnFBLoggedIn;
    /// The social id belongs to another account: its owner's name, then the local one. The player goes on
    /// with `ChangeUser`, `ConnectUser` or `FBLogout`.
    Event<const std::string&, const std::string&> OnFBIdUnvailable;
    Event<> OnFBLoggedCancel;
    Event<> OnFBLoggedError;

    /// Switches this device to the account that owns the social id.
    void ChangeUser();
    /// Moves the social id to this device's account.
    void ConnectUser();
    /// After `OnFBLoggedIn`, when one of the two succeeded. A failure raises `OnFBLoggedError`.
    Event<> OnUserChanged;

    void FBLogout();
    Event<> OnFBLoggedOut;
    /// The push after a log-out or a login failed.
    Event<const std::string&> FBLoggedOutError;

    /// Calls back at once with the last picture, and, when logged in, again with a fresh one.
    void GetProfilePicture(PictureCallback callback);
    /// Only for the player and the player's friends; for anyone else `onError` runs inside this call.
    void GetFbAvatar(const std::string& fbId, PictureCallback onLoaded, Callback<> onError);
    void GetFriendsList(Callback<const std::vector<int64_t>&> callback);
    /// When logged in, tells the game server who the player's social friends are.
    void UpdateFriendsFromFacebook();

    bool IsShareGameWonAvailable() const;
    void GameWonFBShare();
    Event<> OnFBGameWonShared;
    Event<> OnFBGameWonSharedCancel;
    Event<> OnFBGameWonSharedError;

    bool IsFBShareInCoinsShopAvailable() const;
    void FBShareCoinsShop();
    Event<> OnFBCoinsShopShared;
    Event<> OnFBCoinsShopSharedCancel;
    Event<> OnFBCoinsShopSharedError;

    /// All empty stands for no social account.
    struct Profile {
        std::string id;
        std::string imageUrl;
        std::string name;
    };

private:
    // Logging in, in the order of its steps.
    void InitCallback();
    void AuthCallback(const SocialResult& result);
    void FetchCheckFBProfile();
    void FetchCheckProfileCallback(const SocialResult& result);
    void CheckFBIDResponse(bool available, int ownerId, const std::string& ownerName);
    void ChangeAccount(int changeTo, int giveUp);
    void UserChanged(int code);
    void FinishLogin();
    void ProfilePictureLoaded();
    void FriendListLoaded(const std::vector<int64_t>& ids);
    void FetchFBProfile();
    void FetchProfileCallback(const SocialResult& result);
    void StoreProfile(const Profile& profile);
    void PushUser();

    // Pictures.
    void FbGetPicture(const SocialResult& result, const PictureCallback& callback);
    void GetUserFBImage(const SocialResult& result, const PictureCallback& callback);
    bool MayShowPictureOf(const std::string& fbId) const;

    // Shares.
    void ProceedShareGameWon();
    void ProceedShareCoinsShop();
    FeedPost PostOf(std::string_view page) const;
    void GameWonFBShareCallback(const SocialResult& result);
    void CoinsShopFBShareCallback(const SocialResult& result);

    SocialNetwork& _social;
    ServiceSettings::Social _settings;
    NetworkController& _networkController;
    Player& _player;
    Callback<> _onInit;
    /// From the last id check: the profile it was about, and the account found to own it.
    Profile _checkedProfile;
    int _oldUserId = 0;
    std::string _profilePicture;
};

}  // namespace glintfall
