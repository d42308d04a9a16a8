// Keeps the player's record and the server's copy in step: pushes, fetches, and which of the two wins.
#include "online/NetworkController.h"
#include "online/ServerReply.h"
#include "online/UrlText.h"
#include "player/Player.h"

namespace glintfall {
namespace {

constexpr int SuccessCode = 200;
constexpr int FailureCode = 0;
/// The server's code for a name that another account holds.
constexpr std::string_view NameTaken = "username_taken";

void CopySocialFields(const auto& from, auto& to) {
    to.facebookId = from.facebookId;
    to.fbImageUrl = from.fbImageUrl;
    to.fbName = from.fbName;
}

/// What no push can change.
void CopyServerOwnedFields(const UserData& server, UserData& local) {
    local.id = server.id;
    local.score = server.score;
    local.level = server.level;
    local.levelRefer = server.levelRefer;
    local.topLevel = server.topLevel;
    local.topLevelRefer = server.topLevelRefer;
    local.gamesPlayedCount = server.gamesPlayedCount;
    local.gamesWonCount = server.gamesWonCount;
}

/// Makes a new record the account's own, so that pushing it does not clear the name or the social link.
void CopyIdentity(const UserData& server, UserData& local) {
    CopyServerOwnedFields(server, local);
    local.username = server.username;
    CopySocialFields(server, local);
}

}  // namespace

void NetworkController::UpdateUserInfo(UserInfo& userInfo, ResponseCallback updateUserResponse,
                                       ErrorCallback onError) {
    Push("UpdateUserInfo", PreparePush(userInfo.user), std::move(updateUserResponse), std::move(onError));
}

void NetworkController::UpdateUserInfo(UserInfo& userInfo, ResponseCallback updateUserResponse,
                                       const std::string& newUserName, ErrorCallback onError) {
    const auto rename = [newUserName](UpdateUserData& body) { body.username = newUserName; };
    // Under a name of its own: the player waits for the answer, so no ordinary push may supersede it.
    Push("Rename", PreparePush(userInfo.user, rename), std::move(updateUserResponse), std::move(onError),
         false);
}

void NetworkController::CheckFbid(Callback<bool, int, const std::string&> response, ErrorCallback onError) {
    const auto claim = [claimed = UpdateUserData::From(User())](UpdateUserData& body) {
        CopySocialFields(claimed, body);
    };
    const auto read = [](const std::string& body) {
        return ReadRecord<UserErrorResponse>(ParseObjectReply(body));
    };
    const auto answer = [response](const UserErrorResponse& reply) {
        if (reply.errors.empty()) {
            response(true, 0, "");
        } else {
            response(false, reply.user.id, reply.user.username);
        }
    };
    const auto start = [this, build = PreparePush(User(), claim),
                        onReply = OnRead(read, answer, ReportError(onError))] {
        _requests.SendInOrder("CheckFbid", build, onReply);
    };
    CheckLogin("CheckFbid", start, onError);
}

void NetworkController::ChangeUser(int oldUserId, int newUserId, const std::string& facebookId,
                                   const std::string& fbImageUrl, const std::string& fbName,
                                   ResponseCallback response) {
    const ChangeUserData change = {.changeTo = std::to_string(oldUserId),
                                   .facebookId = facebookId,
                                   .fbImageUrl = fbImageUrl,
                                   .fbName = fbName,
                                   .invalidateUser = std::to_string(newUserId)};
    const auto build = [this, body = WriteRecord(change).Text()] {
        _session.BeginAccountChange();
        return _session.CreateRequest(HttpMethod::Post, "v2/changeUser", body, DefaultTimeout);
    };
    const auto read = [this](const std::string& body) {
        const Json reply = ParseObjectReply(body);
        return std::pair(
            UserInfo{UserData::CreateFromJSON(reply["user"], _player.GetGlobals()), ReadToken(reply)}, body);
    };
    const auto onChanged = [this, response](const std::pair<UserInfo, std::string>& reply) {
        const auto& [account, body] = reply;
        _session.SetToken(account.token.Token);
        _session.Claim().AccountChanged();
        TakeServerCopy(account.user);
        _player.SaveUser();
        response(body, SuccessCode);
    };
    const auto onFailed = [response](const std::string& error) { response(error, FailureCode); };
    const auto start = [this, build, onReply = OnRead(read, onChanged, ReportError(onFailed))] {
        _requests.SendInOrder(ChangeUserName, build, onReply);
    };
    CheckLogin(ChangeUserName, start, [onFailed](const std::string&) { onFailed(""); });
}

void NetworkController::GetUser(bool ignoreDate) {
    if (_session.AwaitsFirstFetch()) {
        // The record does not know its id yet.
        GetUserWithToken(_session.Token(), DefaultTimeout, ignoreDate);
    } else {
        GetUser(std::to_string(User().id), ignoreDate);
    }
}

void NetworkController::GetUser(const std::string& userId, bool ignoreDate) {
    Fetch({.name = "GetUser",
           .request =
               _session.CreateAnonymousRequest("v2/auth/getUser/" + PercentEncode(userId), DefaultTimeout),
           .mayBeRefused = true},
          ignoreDate ? std::optional(CurrentLocalState()) : std::nullopt);
}

void NetworkController::GetUserWithToken(const std::string& token, int timeout, bool ignoreDate) {
    _session.AdoptStoredToken();
    Fetch({.name = "GetUserWithToken",
           .request = _session.CreateRequest(HttpMethod::Get, "v1/profile", "", timeout, token)},
          ignoreDate ? std::optional(CurrentLocalState()) : std::nullopt);
}

/// Takes the snapshot now. If the record has become another by the time it is sent, the snapshot is taken
/// again: the old one would overwrite what the server has just handed over.
RequestQueue::Builder NetworkController::PreparePush(const UserData& user, const Amendment& amend) {
    ++_pushCount;
    return [this, amend, snapshot = UpdateUserData::From(user),
            generation = _recordGeneration]() -> std::optional<HttpRequest> {
        if (_session.AwaitsFirstFetch()) {
            return std::nullopt;
        }
        UpdateUserData body = generation == _recordGeneration ? snapshot : UpdateUserData::From(User());
        if (amend) {
            amend(body);
        }
        return _session.CreateRequest(HttpMethod::Post, "v2/auth/updateUser", body.SaveToString(),
                                      DefaultTimeout);
    };
}

void NetworkController::Push(std::string_view name, RequestQueue::Builder build, ResponseCallback onResponse,
                             ErrorHandler onError, bool carriesRecordName) {
    const auto read = [](const std::string& body) {
        ParseObjectReply(body);
        return GetShortMessageFromError(body);
    };
    const auto onAccepted = [this, onResponse, carriesRecordName](const std::string& code) {
        if (carriesRecordName) {
            _session.Claim().NameAccepted();
        }
        onResponse(code, SuccessCode);
    };
    const auto onRefused = [this, name = std::string(name), onResponse, onError,
                            carriesRecordName](const std::string& code) {
        if (carriesRecordName && code == NameTaken) {
            if (const std::optional<std::string> fallback = _session.Claim().NameTaken()) {
                TakeFallbackName(*fallback);
                // The refusal kept the progress from the server too. The operation goes on with the answer
                // to the push that carries it under the fallback.
                Push(name, PreparePush(User()), onResponse, onError);
                return;
            }
        }
        onError(code);
    };
    const auto start = [this, name = std::string(name), build = std::move(build),
                        onReply =
                            UnlessRefused(onRefused, OnRead(read, onAccepted, ReportShort(onRefused)))] {
        _requests.SendInOrder(name, build, onReply);
    };
    CheckLogin(name, start, onError);
}

/// Without a push of its own, as the account creation takes the server's name: the push that the refusal
/// calls for carries it. Pushes that wait take a new snapshot, or they would claim the name again.
void NetworkController::TakeFallbackName(const std::string& fallback) {
    Log::Info("The name {} is another player's on this server, so the account keeps {}", User().username,
              fallback);
    User().username = fallback;
    ++_recordGeneration;
    _player.SaveUser();
}

NetworkController::LocalState NetworkController::CurrentLocalState() const {
    return {UpdateUserData::From(User()).SaveToString(), _pushCount};
}

/// With `forcedSince` the server's copy wins, unless the player has moved on from that state.
void NetworkController::Fetch(const ProfileFetch& fetch, std::optional<LocalState> forcedSince) {
    const auto read = [this](const std::string& body) {
        return UserData::CreateFromJSON(ParseObjectReply(body), _player.GetGlobals());
    };
    const auto onFetched = [this, fetch, forcedSince, token = _session.Token()](UserData server) {
        if (token != _session.Token()) {
            // The copy of an account that the device has left since.
        } else if (!forcedSince) {
            Reconcile(fetch, std::move(server));
            return;
        } else if (*forcedSince == CurrentLocalState()) {
            TakeServerCopy(std::move(server));
        } else {
            CopyServerOwnedFields(server, User());
        }
        OnGetUser.Raise();
    };
    const ReplyHandler onReply = OnRead(read, onFetched, ReportError(Raising(GetUserError)));
    _requests.Send(fetch.name, fetch.request,
                   fetch.mayBeRefused ? UnlessRefused(Raising(GetUserError), onReply) : onReply);
}

void NetworkController::Reconcile(const ProfileFetch& fetch, UserData server) {
    const bool isNewRecord = _session.AwaitsFirstFetch();
    const Clock& clock = _player.GetGlobals().GetClock();
    const bool savedOnLaterDay = server.LastSaved(clock).Date() > User().LastSaved(clock).Date();
    if (server.currentLevel > User().currentLevel && (isNewRecord || savedOnLaterDay)) {
        TakeServerCopy(std::move(server));
        if (isNewRecord) {
            _player.SaveUser();
        }
        OnGetUser.Raise();
        return;
    }
    if (isNewRecord) {
        CopyIdentity(server, User());
        ++_recordGeneration;
        _player.SaveUser();
    }
    // The second fetch brings what only the server knows, such as the score.
    RequestQueue::Builder build = PreparePush(User());
    const auto fetchAgain = [this, fetch, pushed = CurrentLocalState(), token = _session.Token()](
                                const std::string&, int) {
        if (token == _session.Token()) {
            Fetch(fetch, pushed);
        } else {
            OnGetUser.Raise();
        }
    };
    Push(fetch.name, std::move(build), {*this, fetchAgain}, Raising(OnGetUser));
}

void NetworkController::ForgetAccount() {
    DropUnsentResults();
    Log::Warning(
        "The server no longer knows this device's account: the next request that needs one makes one");
    CopyServerOwnedFields(UserData{}, User());
    ++_recordGeneration;
    _player.SaveUser();
}

void NetworkController::TakeServerCopy(UserData server) {
    if (server.extraData[0].IsEmpty()) {
        server.extraData = User().extraData;
    }
    User() = std::move(server);
    ++_recordGeneration;
}

}  // namespace glintfall
