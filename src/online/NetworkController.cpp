// The login rule, the probe and the push registration. The other operations are in the files beside this one.
#include "online/NetworkController.h"

#include <utility>

#include "online/ServerReply.h"
#include "player/Player.h"

namespace glintfall {
namespace {

constexpr const char* PushTokenPath = "v1/profile/pushtoken";

/// Only the token, the id and the name: the rest of a new account's profile is the device's.
UserInfo ReadNewAccount(const std::string& body) {
    const Json reply = ParseObjectReply(body);
    return {.user = {.id = reply["user"]["id"].AsInt(), .username = reply["user"]["username"].StringOr("")},
            .token = ReadToken(reply)};
}

/// Answered by the server, which took the request or refused it in its own words; not by a network that asks
/// for a password, nor by a server that fails.
bool ReachedTheServer(const HttpResponse& response) {
    return !response.Failed() || !ServerRefusal(response).empty();
}

}  // namespace

NetworkController::NetworkController(HttpClient& http, Scheduler& scheduler, Player& player,
                                     ServerAddress server)
    : _http(http),
      _player(player),
      _session(std::move(server), player),
      _requests(http, scheduler,
                [this, &scheduler](std::string_view name, const std::string& authorization,
                                   const HttpResponse& response) {
                    // Runs whether the reply is a success or a failure, so a failed change does
                    // not leave the session waiting for its end.
                    if (name == ChangeUserName) {
                        _session.EndAccountChange();
                    }
                    if (_session.ConfirmOrDropToken(authorization, response)) {
                        ForgetAccount();
                    }
                    if (!ReachedTheServer(response)) {
                        // Failures only set the flag, and the first reply that reaches the server
                        // clears it while testing it. Two failures followed by two successes
                        // therefore resend the kept results once, not twice.
                        _serverWasOut = true;
                    } else if (std::exchange(_serverWasOut, false)) {
                        // Once this reply has been handled: it may be that of a kept result, which it
                        // settles.
                        scheduler.AtEndOfFrame(*this, [this] { PostUnsentResults(); });
                    }
                }) {}

UserData& NetworkController::User() const {
    return _player.GetUserInfo().user;
}

void NetworkController::CheckForInternetConnection(Callback<bool> onChecked) {
    constexpr int ProbeTimeout = 3;
    // Goes straight to the HTTP client and not through the request queue, so the probe neither
    // creates an account nor touches the outage flag and the token check in the constructor's
    // reply handler.
    _http.Send(_session.CreateAnonymousRequest("ping", ProbeTimeout),
               {*this, [onChecked](const HttpResponse& response) { onChecked(!response.IsNetworkError()); }});
}

// The error callback serves only the account creation; the fetch with a stored token is not given
// it. The creation has nothing to start afterwards, hence the empty start: OnUserCreated raises
// OnGetUser by itself.
void NetworkController::Login(ErrorCallback onError) {
    if (const std::string token = _player.GetGlobals().GlintfallToken(); !token.empty()) {
        GetUserWithToken(token);
    } else {
        CreateUser({.name = "Login", .start = [] {}, .onError = std::move(onError)});
    }
    PostUnsentResults();
}

void NetworkController::QueueRequest(Operation operation) {
    // The HTTP request is built when this runs, not when the operation is queued. An operation
    // that had to wait for an account is thus built from the session as it is after the creation.
    const auto start = [this, operation] {
        _requests.Send(
            operation.name,
            _session.CreateRequest(operation.method, operation.path, operation.body, operation.timeout),
            operation.onReply);
    };
    CheckLogin(operation.name, start, std::move(operation.onLoginError));
}

void NetworkController::CheckLogin(std::string_view name, std::function<void()> start, ErrorHandler onError) {
    // Must come before the test below, so that a stored token which the session can adopt spares
    // the creation of another account.
    _session.AdoptStoredToken();
    if (_session.Token().empty()) {
        CreateUser({name, std::move(start), std::move(onError)});
    } else {
        start();
    }
}

// Adds an operation to those waiting for an account, and sends the creation only if none is under
// way. The waiting list doubles as the mark of a creation in progress, so it must stay non-empty
// until the reply.
void NetworkController::CreateUser(WaitingForAccount waiting) {
    // Read before the list is changed. If only "Login" waits and "Login" is called again, the
    // erase below empties the list for a moment, and a later test would send a second creation.
    const bool underWay = !_waitingForAccount.empty();
    // A newer call supersedes the waiting one of the same name, whose start and error callbacks
    // are then dropped uncalled.
    std::erase_if(_waitingForAccount, [&](const auto& earlier) { return earlier.name == waiting.name; });
    _waitingForAccount.push_back(std::move(waiting));
    if (underWay) {
        return;
    }
    // The token is captured at sending, so that OnUserCreated can tell whether another was set
    // before the reply came.
    const auto onCreated = [this, tokenBefore = _session.Token()](const UserInfo& account) {
        OnUserCreated(account, tokenBefore);
    };
    const auto onFailed = [this](const std::string& error) { FailWaitingOperations(error); };
    // A refusal by the server also raises OnGetUser, which the other failures of the creation do
    // not.
    const auto onRefused = [this](const std::string& errors) {
        FailWaitingOperations(errors);
        OnGetUser.Raise();
    };
    _requests.Send("Login",
                   _session.CreateRequest(HttpMethod::Post, "v2/auth/createUser", "", DefaultTimeout),
                   UnlessRefused(onRefused, OnRead(ReadNewAccount, onCreated, ReportError(onFailed))));
}

void NetworkController::OnUserCreated(const UserInfo& account, const std::string& tokenBefore) {
    // Emptied before any callback runs, so that a call made from one does not join a creation that
    // has already ended.
    const auto operations = std::exchange(_waitingForAccount, {});
    // A change or an older build's token can have set an account meanwhile, which is the one to keep.
    if (_session.Token() == tokenBefore) {
        // Comes before the push, which is prepared from the record and so needs the new id and
        // name in it.
        TakeNewAccount(account);
        Push("UpdateUserInfo", PreparePush(User()), {}, [operations](const std::string& error) {
            for (const WaitingForAccount& operation : operations) {
                operation.onError(error);
            }
        });
    }
    // Also runs when the new account was not taken, since the operations can then use the token
    // that was set meanwhile.
    for (const WaitingForAccount& operation : operations) {
        operation.start();
    }
    OnGetUser.Raise();
}

/// The record keeps the name of an account that the server has forgotten, unless it is another's there.
void NetworkController::TakeNewAccount(const UserInfo& account) {
    _session.SetToken(account.token.Token);
    User().id = account.user.id;
    // May be the lost name and not the server's, in which case the push that follows in
    // OnUserCreated claims it.
    User().username = _session.Claim().AccountMade(account.user.username);
    ++_recordGeneration;
    // Saved last, so that the new id and name are stored together.
    _player.SaveUser();
}

void NetworkController::FailWaitingOperations(const std::string& error) {
    // The list is emptied before the first callback. One that tries again therefore sends a new
    // creation, and does not alter the list being walked.
    for (const WaitingForAccount& operation : std::exchange(_waitingForAccount, {})) {
        operation.onError(error);
    }
}

void NetworkController::SendRegistrationNotificationId(const std::string& registrationId, int timeout) {
    QueueRequest({
        .name = "SendRegistrationNotificationId",
        .method = HttpMethod::Post,
        .path = PushTokenPath,
        .body = WriteRecord(RegistrationPushNotificationData{.token = registrationId}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(NotificationRegisterError),
        .onReply = OnBody(Raising(NotificationRegistered), ReportError(Raising(NotificationRegisterError))),
    });
}

void NetworkController::UpdateRegistrationNotificationId(const std::string& registrationId, int timeout) {
    const auto onUpdated = [this](const std::string&) {
        Log::Info("notification upd");
        NotificationUpdated.Raise();
    };
    const auto onFailed = [this](const std::string& body) {
        Log::Warning("error notification upd");
        NotificationUpdateError.Raise(body);
    };
    QueueRequest({
        .name = "UpdateRegistrationNotificationId",
        .method = HttpMethod::Put,
        .path = PushTokenPath,
        .body = WriteRecord(UpdatePushNotificationData{registrationId}).Text(),
        .timeout = timeout,
        .onLoginError = Raising(NotificationUpdateError),
        .onReply = OnBody(onUpdated, ReportBody(onFailed)),
    });
}

void NetworkController::DeleteRegistrationNotificationId(int timeout) {
    const auto onDeleted = [this](const std::string&) {
        Log::Info("notification del");
        NotificationDeleted.Raise();
    };
    const auto onFailed = [this](const std::string& body) {
        // The precision cuts the logged text to 200 characters, while the event below carries the
        // whole body.
        Log::Warning("error notification del :{:.200}", body);
        NotificationDeleteError.Raise(body);
    };
    QueueRequest({
        .name = "DeleteRegistrationNotificationId",
        .method = HttpMethod::Delete,
        .path = PushTokenPath,
        .timeout = timeout,
        .onLoginError = Raising(NotificationDeleteError),
        .onReply = OnBody(onDeleted, ReportBody(onFailed)),
    });
}

}  // namespace glintfall
