#include "server/ServerApi.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>

#include "server/ApiEndpoints.h"

namespace glintfall {
namespace {

enum class Access { Anybody, TokenHolder };

struct Route {
    std::string_view method;
    /// A '#' stands for an id.
    std::string_view path;
    JsonValue (*endpoint)(const ApiCall&);
    Access access;
    /// What the endpoint does with the tables; the housekeeping before it may still write.
    SqlAccess tables;
};

JsonValue Ping(const ApiCall&) {
    return JsonObject();
}

constexpr Route Routes[] = {
    {"GET", "api/ping", Ping, Access::Anybody, SqlAccess::Read},
    {"POST", "api/v2/auth/createUser", Endpoints::CreateUser, Access::Anybody, SqlAccess::Write},
    {"GET", "api/v2/auth/getUser/#", Endpoints::GetUser, Access::Anybody, SqlAccess::Read},
    {"POST", "api/v2/auth/updateUser", Endpoints::UpdateUser, Access::TokenHolder, SqlAccess::Write},
    {"POST", "api/v2/changeUser", Endpoints::ChangeUser, Access::TokenHolder, SqlAccess::Write},
    {"GET", "api/v1/profile", Endpoints::GetProfile, Access::TokenHolder, SqlAccess::Read},
    {"POST", "api/v1/profile/pushtoken", Endpoints::SetPushToken, Access::TokenHolder, SqlAccess::Write},
    {"PUT", "api/v1/profile/pushtoken", Endpoints::SetPushToken, Access::TokenHolder, SqlAccess::Write},
    {"DELETE", "api/v1/profile/pushtoken", Endpoints::DeletePushToken, Access::TokenHolder, SqlAccess::Write},
    {"GET", "api/v1/notifications", Endpoints::ListNotifications, Access::TokenHolder, SqlAccess::Read},
    {"GET", "api/v2/friends", Endpoints::ListFriends, Access::TokenHolder, SqlAccess::Read},
    {"POST", "api/v2/updateFriends", Endpoints::AddSocialFriends, Access::TokenHolder, SqlAccess::Write},
    {"DELETE", "api/v1/friends/#", Endpoints::DeleteFriend, Access::TokenHolder, SqlAccess::Write},
    {"GET", "api/v1/friends/request", Endpoints::ListFriendRequests, Access::TokenHolder, SqlAccess::Read},
    {"POST", "api/v1/friends/request", Endpoints::CreateFriendRequest, Access::TokenHolder, SqlAccess::Write},
    {"POST", "api/v1/friends", Endpoints::AcceptFriendRequest, Access::TokenHolder, SqlAccess::Write},
    {"DELETE", "api/v1/friends/request/#", Endpoints::DenyFriendRequest, Access::TokenHolder,
     SqlAccess::Write},
    {"POST", "api/v1/search", Endpoints::SearchUsers, Access::TokenHolder, SqlAccess::Read},
    {"POST", "api/v1/games", Endpoints::CreateGame, Access::TokenHolder, SqlAccess::Write},
    {"GET", "api/v1/games", Endpoints::ListOpenGames, Access::TokenHolder, SqlAccess::Read},
    {"POST", "api/v1/games/#/start", Endpoints::StartGame, Access::TokenHolder, SqlAccess::Write},
    {"POST", "api/v1/games/#/result", Endpoints::PostResult, Access::TokenHolder, SqlAccess::Write},
    {"POST", "api/v1/games/history", Endpoints::ListHistory, Access::TokenHolder, SqlAccess::Read},
    {"GET", "api/v1/statistics/toplist", Endpoints::GetTopList, Access::TokenHolder, SqlAccess::Read},
    {"GET", "api/v1/statistics/rank", Endpoints::GetRank, Access::TokenHolder, SqlAccess::Read},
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

/// One connection to the database, which one request or look at the games uses at a time.
struct Connection {
    Connection(const std::filesystem::path& database, std::uint64_t seed, SqlAccess access)
        : tables(database, access), referee(tables, seed) {}

    std::timed_mutex mutex;
    ServerTables tables;
    VersusReferee referee;
};

/// The connection, once the requests before have let it go, ready to wait for another program's lock until
/// the deadline. So a request waits for locks once, whoever holds them.
std::unique_lock<std::timed_mutex> Take(Connection& connection, LockDeadline deadline) {
    std::unique_lock lock(connection.mutex, deadline);
    if (!lock) {
        throw std::runtime_error("the requests before it kept the database busy past the time to wait");
    }
    connection.tables.database.WaitForLocksUntil(deadline);
    return lock;
}

/// Answers a question of the referee in one reading of the tables, without the write lock.
bool AskWhileReading(Connection& connection, const auto& question) {
    auto reading = connection.tables.database.BeginReading();
    return question(connection.referee);
}

std::optional<int> Account(const SessionRow& caller) {
    return caller.account != 0 ? std::optional(caller.account) : std::nullopt;
}

/// A request that has found its way.
struct Call {
    const Route& route;
    int pathId;
    const ApiRequest& request;
    /// Nothing if the request needs a body and has no JSON object for one.
    const std::optional<Json>& body;
    const std::function<DateTime()>& utcNow;

    /// Refuses a caller without a token where one is needed, and then a request without its body.
    SessionRow Authorize(SessionTable& sessions) const {
        const SessionRow caller =
            route.access == Access::Anybody ? SessionRow{} : Authenticate(request, sessions);
        if (!body) {
            throw ApiRefusal::BadRequest();
        }
        return caller;
    }

    JsonValue Run(Connection& connection, const SessionRow& caller, ServerTime now) const {
        return route.endpoint({connection.tables, connection.referee, request, *body, pathId, caller, now});
    }
};

/// Nothing if the look at the games before it would write.
std::optional<JsonValue> Read(Connection& connection, const Call& call, LockDeadline deadline) {
    const auto lock = Take(connection, deadline);
    auto reading = connection.tables.database.BeginReading();
    const SessionRow caller = call.Authorize(connection.tables.sessions);
    const ServerTime now = call.utcNow().UnixSeconds();
    if (!connection.referee.IsUpToDate(Account(caller), now)) {
        return std::nullopt;
    }
    return call.Run(connection, caller, now);
}

JsonValue Write(Connection& connection, const Call& call, LockDeadline deadline) {
    const auto lock = Take(connection, deadline);
    auto& [mutex, tables, referee] = connection;
    auto transaction = tables.database.Begin();
    const SessionRow caller = call.Authorize(tables.sessions);
    const ServerTime now = call.utcNow().UnixSeconds();
    if (caller.account != 0) {
        referee.Heard(caller.account, now);
    }
    referee.CloseDueGames(now);
    // A refusal undoes what the endpoint did, and not the look at the games before it.
    try {
        JsonValue reply = tables.database.Undoable([&] { return call.Run(connection, caller, now); });
        transaction.commit();
        return reply;
    } catch (const ApiRefusal&) {
        transaction.commit();
        throw;
    } catch (const JsonError&) {
        transaction.commit();
        throw;
    }
}

}  // namespace

/// Requests that only read have a connection of their own, so that they go on while another program, or a
/// request that waits for it, holds the write lock.
struct ServerApi::State {
    State(const std::filesystem::path& database, std::uint64_t seed)
        : writer(database, seed, SqlAccess::Write) {
        if (AskWhileReading(writer, [](VersusReferee& referee) { return referee.AnyTurnCutByTheStop(); })) {
            auto transaction = writer.tables.database.Begin();
            writer.referee.HoldTurnsCutByTheStop();
            transaction.commit();
        }
        if (database != ":memory:") {
            reader.emplace(database, seed, SqlAccess::Read);
        }
    }

    Connection& Reader() { return reader ? *reader : writer; }

    Connection writer;
    /// None for ":memory:", which is the connection's own, and which no other program can lock.
    std::optional<Connection> reader;
};

ServerApi::ServerApi(const std::filesystem::path& database, std::function<DateTime()> utcNow,
                     std::uint64_t seed)
    : _utcNow(std::move(utcNow)) {
    try {
        _state = std::make_unique<State>(database, seed);
    } catch (const SQLite::Exception& error) {
        throw DatabaseError(database, error);
    }
}

ServerApi::~ServerApi() = default;

bool ServerApi::MadeNewDatabase() const {
    return _state->writer.tables.database.IsNew();
}

std::optional<DatabaseUpgrade> ServerApi::UpgradedDatabase() const {
    return _state->writer.tables.database.Upgraded();
}

ApiReply ServerApi::Handle(const ApiRequest& request) {
    const LockDeadline deadline = std::chrono::steady_clock::now() + ServerDatabase::BusyTime;
    try {
        ApiReply reply{ApiStatus::Ok, Answer(request, deadline)};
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

std::string ServerApi::Answer(const ApiRequest& request, LockDeadline deadline) {
    if (request.body.size() > ApiRequest::MaxBodyBytes) {
        throw ApiRefusal::TooLarge();
    }
    const auto [route, pathId] = FindRoute(request);
    // Parsing is most of a push's cost, so it is done before taking turns.
    const std::optional<Json> body = ParseBody(request);
    const Call call{route, pathId, request, body, _utcNow};
    if (route.tables == SqlAccess::Read) {
        if (const std::optional<JsonValue> reply = Read(_state->Reader(), call, deadline)) {
            return reply->Text();
        }
    }
    return Write(_state->writer, call, deadline).Text();
}

void ServerApi::Housekeep() {
    const LockDeadline deadline = std::chrono::steady_clock::now() + ServerDatabase::BusyTime;
    const ServerTime now = _utcNow().UnixSeconds();
    try {
        const auto lock = Take(_state->writer, deadline);
        auto& [mutex, tables, referee] = _state->writer;
        const auto isUpToDate = [now](VersusReferee& judge) {
            return judge.IsUpToDate(std::nullopt, now) && !judge.MustNoteRunning();
        };
        if (!AskWhileReading(_state->writer, isUpToDate)) {
            auto transaction = tables.database.Begin();
            referee.CloseDueGames(now);
            referee.NoteRunning(now);
            transaction.commit();
        }
        tables.database.CutBackTheLog();
    } catch (const std::exception& error) {
        _housekeepingFailures.Failed(error.what(), now);
        return;
    }
    _housekeepingFailures.Passed(now);
}

}  // namespace glintfall
