// The game's client of its own server: account and profile, friends, versus games, search and rankings.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "online/RequestQueue.h"
#include "online/ServerSession.h"
#include "player/ProfilePush.h"
#include "player/records/ServerReplies.h"
#include "player/records/ServerRequests.h"
#include "player/records/UnsentResult.h"
#include "player/records/UserInfo.h"

namespace glintfall {

/// An operation ends in its success or its failure, in a later frame and never inside the call, unless a
/// newer call of the same operation supersedes it. An event reaches everyone who is subscribed when it is
/// raised, whoever asked. Operations that need an account create one first. Time-outs are in seconds.
class NetworkController final : public ProfilePush, public Owner {
public:
    static constexpr int DefaultTimeout = 10;
    /// For `LoadMultiplayerHistory`.
    static constexpr int AllGames = -1;

    using Friends = std::vector<FriendData>;
    using Game = RandomOpponentGameData;

    NetworkController(HttpClient& http, Scheduler& scheduler, Player& player, ServerAddress server);

    const ServerSession& Session() const { return _session; }
    const std::string& ServerUrl() const { return _session.ServerUrl(); }
    /// Any answer counts as reachable, even an error status.
    void CheckForInternetConnection(Callback<bool> onChecked);

    // The account and the player's profile.

    /// At start-up: fetches the profile with the stored token, or else creates the account.
    void Login(ErrorCallback onError);
    /// `userInfo` is the player's. Success has an empty text and code 200; any other text, in either
    /// callback, is a code of the server's to be shown as a term.
    void UpdateUserInfo(UserInfo& userInfo, ResponseCallback updateUserResponse,
                        ErrorCallback onError) override;
    /// Asks for a new name, and leaves the record as it is.
    void UpdateUserInfo(UserInfo& userInfo, ResponseCallback updateUserResponse,
                        const std::string& newUserName, ErrorCallback onError);
    /// Asks whether the record's social id is free; if not, also gives its owner's id and name.
    void CheckFbid(Callback<bool, int, const std::string&> response, ErrorCallback onError);
    /// Changes to the first account and gives up the second. Answers with code 200, or an error text and 0.
    void ChangeUser(int oldUserId, int newUserId, const std::string& facebookId,
                    const std::string& fbImageUrl, const std::string& fbName, ResponseCallback response);
    /// These bring the record and the server's copy into step. With `ignoreDate` the server's copy wins.
    void GetUser(bool ignoreDate = false);
    void GetUser(const std::string& userId, bool ignoreDate);
    void GetUserWithToken(const std::string& token, int timeout = DefaultTimeout, bool ignoreDate = false);

    /// An account creation or a fetch has ended. The whole profile may have been replaced, without any of the
    /// player's own events.
    Event<> OnGetUser;
    Event<const std::string&> GetUserError;

    // Push notifications.

    void SendRegistrationNotificationId(const std::string& registrationId, int timeout = DefaultTimeout);
    Event<> NotificationRegistered;
    Event<const std::string&> NotificationRegisterError;

    void UpdateRegistrationNotificationId(const std::string& registrationId, int timeout = DefaultTimeout);
    Event<> NotificationUpdated;
    Event<const std::string&> NotificationUpdateError;

    void DeleteRegistrationNotificationId(int timeout = DefaultTimeout);
    Event<> NotificationDeleted;
    Event<const std::string&> NotificationDeleteError;

    // Friends.

    /// These two replace `Player::FriendsData`.
    void GetFriendList(Callback<const Friends&> onFriendListLoaded, ErrorCallback onError,
                       int timeout = DefaultTimeout);
    void UpdateFriendList(const std::vector<int64_t>& socialIds, int timeout = DefaultTimeout);

    void GetFriendsRequestList(int timeout = DefaultTimeout);
    Event<const std::vector<FriendRequestData>&> OnFriendsRequestRecived;
    Event<const std::string&> OnFriendsRequestRecivedError;

    void CreateFriendRequest(int userId, int timeout = DefaultTimeout);
    Event<> OnFriendReuestSent;
    /// With the server's code.
    Event<const std::string&> OnFriendRequestError;

    void AcceptFriend(int requestId, Callback<> onAccepted, ErrorCallback onError,
                      int timeout = DefaultTimeout);
    void DenyFriend(int requestId, Callback<> onDone, ErrorCallback onError, int timeout = DefaultTimeout);

    void DeleteFriend(int friendId, int timeout = DefaultTimeout);
    Event<> DeleteFriendRequestCompleted;
    /// With the server's code when the server itself refused, and empty otherwise.
    Event<const std::string&> DeleteFriendRequestError;

    void GetFoundFriendsList(const std::string& name, int timeout = DefaultTimeout);
    Event<const std::vector<SearchUserData>&> OnLoadedSearchUserData;
    Event<const std::string&> OnSearchUserDataLoadError;

    // Versus games.

    void GetRandomOpponent(int timeout = DefaultTimeout);
    Event<const Game&> OnGetRandomOpponentCompleted;
    Event<> OnGetRandomOpponentFailed;

    /// Challenges a friend. `onError` gets the server's code.
    void RequestOnGameToOpponent(int opponentId, Callback<const Game&> onFinish, ErrorCallback onError,
                                 int timeout = DefaultTimeout);

    /// The player's open games.
    void GetOpponents(int timeout = DefaultTimeout);
    Event<const std::vector<Game>&> OnGetOpponents;
    Event<> OnGetOpponentsError;

    void StartRandomOpponentGame(int gameId, int timeout = DefaultTimeout);
    Event<const Game&> OnStartRandomOpponentGameCompleted;
    /// With the server's code when the server itself refused the start, and empty otherwise.
    Event<const std::string&> OnStartRandomOpponentGameFailed;

    /// With an account, the result is kept in the settings store until the server takes it or refuses it,
    /// so that `PostUnsentResults` can send it again after an outage.
    void ResultRandomOpponentGame(int gameId, int points, int timeout = DefaultTimeout);
    Event<const Game&> OnPostResultRandomOpponentGameCompleted;
    /// With the server's code when the server itself refused the result, and empty otherwise.
    Event<const std::string&> OnPostResultRandomOpponentGameFailed;
    /// Sends again the kept results of the account and server in use, if there is an account, each on its
    /// own and without any event. Those of other accounts wait for theirs. Called on signing in, and after
    /// the first request that reaches the server once one has not, so that a result that an outage held back
    /// arrives within the time that the server gives it.
    void PostUnsentResults();

    /// The whole history (`AllGames`) and a friend's are two operations, with events of their own, so that
    /// neither supersedes the other nor answers for it.
    void LoadMultiplayerHistory(int friendId, int timeout = DefaultTimeout);
    Event<const std::vector<RandomOpponentResponse>&> MultiplayerHistotyLoaded;
    Event<const std::string&> MultiplayerHistoryLoadError;
    Event<const std::vector<RandomOpponentResponse>&> FriendHistoryLoaded;
    Event<const std::string&> FriendHistoryLoadError;

    // Rankings.

    /// A list that can only partly be read raises the error, and then the success with that part.
    void LoadTopList(const std::string& rank, int timeout = DefaultTimeout);
    Event<const std::vector<UserDataResponse>&> LoadedTopList;
    Event<const std::string&> LoadTopListError;

    void LoadUserRank(int timeout = DefaultTimeout);
    Event<const UserDataResponse&> LoadedUserRank;
    Event<const std::string&> LoadUserRankError;

private:
    /// A request that needs an account.
    struct Operation {
        std::string_view name;
        HttpMethod method = HttpMethod::Get;
        std::string path;
        std::string body;
        int timeout = DefaultTimeout;
        ErrorHandler onLoginError;
        ReplyHandler onReply;
    };

    struct WaitingForAccount {
        std::string_view name;
        std::function<void()> start;
        ErrorHandler onError;
    };

    /// One of the two ways to fetch the profile. Its push and second fetch run under the same name.
    struct ProfileFetch {
        std::string_view name;
        HttpRequest request;
        bool mayBeRefused = false;
    };

    /// Enough to tell later whether the player has changed anything.
    struct LocalState {
        std::string body;
        int pushCount = 0;

        bool operator==(const LocalState&) const = default;
    };

    /// Adjusts a snapshot of the profile before it is sent.
    using Amendment = std::function<void(UpdateUserData&)>;

    /// Its reply ends the account change under way.
    static constexpr std::string_view ChangeUserName = "ChangeUser";

    UserData& User() const;

    void QueueRequest(Operation operation);
    void CheckLogin(std::string_view name, std::function<void()> start, ErrorHandler onError);
    void CreateUser(WaitingForAccount waiting);
    /// `tokenBefore` is the one in use when the creation was sent.
    void OnUserCreated(const UserInfo& account, const std::string& tokenBefore);
    void TakeNewAccount(const UserInfo& account);
    void FailWaitingOperations(const std::string& error);
    /// What the server that has forgotten it knew of the account goes with it.
    void ForgetAccount();

    /// Empty without an account, which a game of this one's could not belong to.
    std::optional<UnsentResult> KeepUnsentResult(int gameId, int points);
    /// Drops the kept result once a reply settles it, then hands the reply on.
    ReplyHandler SettlingUnsentResult(std::optional<UnsentResult> result, ReplyHandler onReply);
    bool IsOfAccountInUse(const UnsentResult& result) const;
    /// Of the account in use.
    void DropUnsentResults();

    RequestQueue::Builder PreparePush(const UserData& user, const Amendment& amend = {});
    /// Waits for the account if there is none. A push of the record's own name that finds it taken on a new
    /// account falls back on the server's, and is answered as the push under that name is.
    void Push(std::string_view name, RequestQueue::Builder build, ResponseCallback onResponse,
              ErrorHandler onError, bool carriesRecordName = true);
    void TakeFallbackName(const std::string& fallback);
    LocalState CurrentLocalState() const;
    void Fetch(const ProfileFetch& fetch, std::optional<LocalState> forcedSince);
    void Reconcile(const ProfileFetch& fetch, UserData server);
    void TakeServerCopy(UserData server);

    HttpClient& _http;
    Player& _player;
    ServerSession _session;
    RequestQueue _requests;
    /// Not empty while an account creation is under way.
    std::vector<WaitingForAccount> _waitingForAccount;
    /// Counts the times the server changed who the record is, which makes earlier snapshots of it stale.
    int _recordGeneration = 0;
    int _pushCount = 0;
    /// A request found no server, or a failing one, since the last that reached it.
    bool _serverWasOut = false;
};

}  // namespace glintfall
