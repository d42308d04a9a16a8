#include "server/ServerApi.h"

#include <algorithm>
#include <mutex>

#include "server/ApiEndpoints.h"

namespace glintfall {
namespace {

enum class Access { Anybody, TokenHolder };

struct Route {
    std::string_view method;
    /// A '#' stands for an id.
    std::string_view path;
    JsonValue (*endpoint)(const ApiCall&);
    Access access = Access::TokenHolder;
};

JsonValue Ping(const ApiCall&) {
    return JsonObject();
}

constexpr Route Routes[] = {
    {"GET", "api/ping", Ping, Access::Anybody},
    {"POST", "api/v2/auth/createUser", Endpoints::CreateUser, Access::Anybody},
    {"GET", "api/v2/auth/getUser/#", Endpoints::GetUser, Access::Anybody},
    {"POST", "api/v2/auth/updateUser", Endpoints::UpdateUser},
    {"POST", "api/v2/changeUser", Endpoints::ChangeUser},
    {"GET", "api/v1/profile", Endpoints::GetProfile},
    {"POST", "api/v1/profile/pushtoken", Endpoints::SetPushToken},
    {"PUT", "api/v1/profile/pushtoken", Endpoints::SetPushToken},
    {"DELETE", "api/v1/profile/pushtoken", Endpoints::DeletePushToken},
    {"GET", "api/v1/notifications", Endpoints::ListNotifications},
    {"GET", "api/v2/friends", Endpoints::ListFriends},
    {"POST", "api/v2/updateFriends", Endpoints::AddSocialFriends},
    {"DELETE", "api/v1/friends/#", Endpoints::DeleteFriend},
    {"GET", "api/v1/friends/request", Endpoints::ListFriendRequests},
    {"POST", "api/v1/friends/request", Endpoints::CreateFriendRequest},
    {"POST", "api/v1/friends", Endpoints::AcceptFriendRequest},
    {"DELETE", "api/v1/friends/request/#", Endpoints::DenyFriendRequest},
    {"POST", "api/v1/search", Endpoints::SearchUsers},
    {"POST", "api/v1/games", Endpoints::CreateGame},
    {"GET", "api/v1/games", Endpoints::ListOpenGames},
    {"POST", "api/v1/games/#/start", Endpoints::StartGame},
    {"POST", "api/v1/games/#/result", Endpoints::PostResult},
    {"POST", "api/v1/games/history", Endpoints::ListHistory},
    {"GET", "api/v1/statistics/toplist", Endpoints::GetTopList},
    {"GET", "api/v1/statistics/rank", Endpoints::GetRank},
};

struct RouteMatch {
    const Route& route;
    int pathId = 0;
};

RouteMatch FindRoute(const ApiRequest& request) {
    const std::vector<std::string_view> segments = Split(request.path, "/");
    bool pathIsKnown = false;
    for (const Route& route : Routes) {
        std::optional<int> id;
        const auto fits = [&id](std::string_view wanted, std::string_view found) {
            return wanted == "#" ? (id = ParseInt(found)).has_value() : wanted == found;
        };
        if (std::ranges::equal(Split(route.path, "/"), segments, fits)) {
            if (route.method == request.method) {
                return {route, id.value_or(0)};
            }
            pathIsKnown = true;
        }
    }
    throw pathIsKnown ? ApiRefusal(ApiStatus::MethodNotAllowed, "method_not_allowed")
                      : ApiRefusal::NotFound();
}

/// Nothing if the request needs a body and has no JSON object for one.
std::optional<Json> ParseBody(const ApiRequest& request) {
    if (request.method != "POST" && request.method != "PUT") {
        return Json();
    }
    try {
        const Json body = Json::Parse(request.body, "the request");
        return body.IsObject() ? std::optional(body) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

SessionRow Authenticate(const ApiRequest& request, SessionTable& sessions) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string_view header = request.authorization;
    const auto session =
        header.starts_with(Scheme) ? sessions.Find(header.substr(Scheme.size())) : std::nullopt;
    if (!session) {
        throw ApiRefusal(ApiStatus::Unauthorized, "unauthorized");
    }
    return *session;
}

}  // namespace

struct ServerApi::State {
    State(const std::filesystem::path& database, std::uint64_t seed)
        : tables(database), referee(tables, seed) {
        auto transaction = tables.database.Begin();
        referee.HoldTurnsCutByTheStop();
        transaction.commit();
    }

    std::mutex mutex;
    ServerTables tables;
    VersusReferee referee;
};

ServerApi::ServerApi(const std::filesystem::path& database, std::function<DateTime()> utcNow,
                     std::uint64_t seed)
    : _state(std::make_unique<State>(database, seed)), _utcNow(std::move(utcNow)) {}

ServerApi::~ServerApi() = default;

bool ServerApi::MadeNewDatabase() const {
    return _state->tables.database.IsNew();
}

std::optional<DatabaseUpgrade> ServerApi::UpgradedDatabase() const {
    return _state->tables.database.Upgraded();
}

ApiReply ServerApi::Handle(const ApiRequest& request) {
    try {
        ApiReply reply{ApiStatus::Ok, Answer(request)};
        _failures.Passed(_utcNow().UnixSeconds());
        return reply;
    } catch (const ApiRefusal& refusal) {
        return refusal.Reply();
    } catch (const JsonError&) {
        return ApiRefusal::BadRequest().Reply();
    } catch (const std::exception& error) {
        _failures.Failed(error.what(), _utcNow().UnixSeconds());
        return ApiRefusal(ApiStatus::InternalError, "server_error").Reply();
    }
}

std::string ServerApi::Answer(const ApiRequest& request) {
    if (request.body.size() > ApiRequest::MaxBodyBytes) {
        throw ApiRefusal::TooLarge();
    }
    const auto [route, pathId] = FindRoute(request);
    // Parsing is most of a push's cost, so it is done before taking turns.
    const std::optional<Json> body = ParseBody(request);

    auto& [mutex, tables, referee] = *_state;
    const std::scoped_lock lock(mutex);
    const SessionRow caller =
        route.access == Access::Anybody ? SessionRow{} : Authenticate(request, tables.sessions);
    if (!body) {
        throw ApiRefusal::BadRequest();
    }
    const ServerTime now = _utcNow().UnixSeconds();

    // What the caller is about to see must be up to date, and a refusal must not undo this.
    auto housekeeping = tables.database.Begin();
    if (caller.account != 0) {
        referee.Heard(caller.account, now);
    }
    referee.CloseDueGames(now);
    housekeeping.commit();

    auto transaction = tables.database.Begin();
    const JsonValue reply = route.endpoint({tables, referee, request, *body, pathId, caller, now});
    transaction.commit();
    return reply.Text();
}

void ServerApi::Housekeep() {
    auto& [mutex, tables, referee] = *_state;
    const ServerTime now = _utcNow().UnixSeconds();
    try {
        const std::scoped_lock lock(mutex);
        auto transaction = tables.database.Begin();
        referee.CloseDueGames(now);
        referee.NoteRunning(now);
        transaction.commit();
        tables.database.CutBackTheLog();
    } catch (const std::exception& error) {
        _housekeepingFailures.Failed(error.what(), now);
        return;
    }
    _housekeepingFailures.Passed(now);
}

}  // namespace glintfall
