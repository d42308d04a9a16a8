#include "online/ServerSession.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "online/ServerReply.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// The server that issued the token now in use.
constexpr std::string_view TokenServerKey = "tokenServer";
/// Present while the server has not yet accepted the token now in use.
constexpr std::string_view UnconfirmedKey = "tokenUnconfirmed";
/// The server's own words for a token that it does not know.
constexpr std::string_view TokenRefusal = "unauthorized";

std::string Authorization(std::string_view token) {
    return fmt::format("Bearer {}", token);
}

bool IsSuccess(const HttpResponse& response) {
    constexpr int FirstSuccess = 200;
    constexpr int FirstNonSuccess = 300;
    return response.status >= FirstSuccess && response.status < FirstNonSuccess;
}

/// Only the server's JSON counts: a network in between may answer anything, success included.
std::optional<Json> ReadServerJson(const std::string& body) {
    try {
        return Json::Parse(body, "the reply");
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool RefusesToken(const HttpResponse& response) {
    constexpr int Unauthorized = 401;
    return response.status == Unauthorized && ServerRefusal(response) == TokenRefusal;
}

struct AccountKeys {
    explicit AccountKeys(std::string_view server)
        : token(fmt::format("serverToken {}", server)),
          unconfirmed(fmt::format("serverTokenUnconfirmed {}", server)),
          userId(fmt::format("serverUserId {}", server)),
          username(fmt::format("serverUsername {}", server)) {}

    std::string token;
    std::string unconfirmed;
    std::string userId;
    /// The name held on one server may be another player's on the next, which would refuse every push.
    std::string username;
};

}  // namespace

ServerSession::ServerSession(ServerAddress address, Player& player)
    : _address(std::move(address)),
      _player(player),
      _nameClaim(player.GetGlobals().Store(), _address.identity) {
    SettingsStore& store = _player.GetGlobals().Store();
    const std::string issuer = store.GetString(TokenServerKey, _address.identity);
    NameClaim::TakeOverSingleKeys(store, issuer);
    AdoptStoredToken();
    if (issuer != _address.identity) {
        PutAccountAside(issuer);
        TakeUpAccount(_address.identity);
    }
    store.SetString(TokenServerKey, _address.identity);
}

const std::string& ServerSession::Token() const {
    return _player.GetUserInfo().token.Token;
}

void ServerSession::SetToken(const std::string& token) {
    _player.GetUserInfo().token.Token = token;
    _player.GetGlobals().SetGlintfallToken(token);
    SetConfirmed(token.empty());
}

bool ServerSession::ConfirmOrDropToken(std::string_view authorization, const HttpResponse& response) {
    // A reply for another account, or for none, tells nothing of this one.
    if (Token().empty() || authorization != Authorization(Token())) {
        return false;
    }
    if (IsSuccess(response)) {
        if (!IsConfirmed() && ReadServerJson(response.body)) {
            SetConfirmed(true);
        }
        return false;
    }
    if (!RefusesToken(response) || !IsConfirmed() || _droppedTokenThisRun ||
        _changeAuthorization == authorization) {
        return false;
    }
    _droppedTokenThisRun = true;
    _nameClaim.TokenDropped(_player.GetUserInfo().user.username);
    SetToken("");
    // It would otherwise be taken up again at the next start.
    _player.GetGlobals().Store().DeleteKey(Globals::OldTokenKey);
    return true;
}

void ServerSession::BeginAccountChange() {
    _changeAuthorization = Authorization(Token());
}

void ServerSession::EndAccountChange() {
    _changeAuthorization.reset();
}

void ServerSession::AdoptStoredToken() {
    if (Token().empty()) {
        _player.GetUserInfo().token.Token = _player.GetGlobals().GlintfallToken();
    }
}

// Only the server gives a record its id, so this needs no mark of its own to last across restarts.
bool ServerSession::AwaitsFirstFetch() const {
    return !Token().empty() && _player.GetUserInfo().user.id == 0;
}

bool ServerSession::IsConfirmed() const {
    return !_player.GetGlobals().Store().HasKey(UnconfirmedKey);
}

void ServerSession::SetConfirmed(bool confirmed) {
    if (confirmed == IsConfirmed()) {
        return;
    }
    SettingsStore& store = _player.GetGlobals().Store();
    if (confirmed) {
        store.DeleteKey(UnconfirmedKey);
    } else {
        store.SetInt(UnconfirmedKey, 1);
    }
}

HttpRequest ServerSession::CreateRequest(HttpMethod method, std::string_view path, std::string body,
                                         double timeout) const {
    return CreateRequest(method, path, std::move(body), timeout, Token());
}

HttpRequest ServerSession::CreateRequest(HttpMethod method, std::string_view path, std::string body,
                                         double timeout, std::string_view token) const {
    HttpRequest request = CreateAnonymousRequest(path, timeout);
    request.method = method;
    request.headers = {{"authorization", Authorization(token)},
                       {"cache-control", "no-cache"},
                       {"content-type", "application/json"}};
    request.body = method == HttpMethod::Post && body.empty() ? "{}" : std::move(body);
    return request;
}

HttpRequest ServerSession::CreateAnonymousRequest(std::string_view path, double timeout) const {
    return {.url = fmt::format("{}{}", ServerUrl(), path), .timeoutSeconds = timeout};
}

void ServerSession::PutAccountAside(std::string_view server) {
    SettingsStore& store = _player.GetGlobals().Store();
    const UserData& user = _player.GetUserInfo().user;
    const AccountKeys keys(server);
    // An older build's token goes with it, or it would be adopted on the next server.
    store.SetString(keys.token, Token().empty() ? store.GetString(Globals::OldTokenKey) : Token());
    store.DeleteKey(Globals::OldTokenKey);
    store.SetInt(keys.unconfirmed, IsConfirmed() ? 0 : 1);
    store.SetInt(keys.userId, user.id);
    store.SetString(keys.username, user.username);
}

void ServerSession::TakeUpAccount(std::string_view server) {
    Globals& globals = _player.GetGlobals();
    SettingsStore& store = globals.Store();
    UserInfo& record = _player.GetUserInfo();
    const AccountKeys keys(server);

    SetToken(store.GetString(keys.token));
    SetConfirmed(store.GetInt(keys.unconfirmed) == 0);
    // A new record stays one, so that it is not pushed over the progress kept there.
    if (record.user.id != 0) {
        record.user.id = store.GetInt(keys.userId);
    }
    record.user.username = store.GetString(keys.username, record.user.username);
    globals.SetPushNotificationId("");
    // Not `SaveToString`: a fresh date would keep the server's copy from ever counting as the later one.
    globals.SetUserInfo(WriteRecord(record, RecordStyle::WithNulls).Text());
}

}  // namespace glintfall
