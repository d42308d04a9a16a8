// The game server over loopback, with 100,000 accounts and 20,000 open versus games in a database file. Its
// targets: 2,000 profile pushes a second from 64 clients, and top list, rank and search in under 20 ms each.
#include <atomic>
#include <filesystem>
#include <optional>

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <httplib.h>

#include "base/Files.h"
#include "base/Json.h"
#include "base/JsonWriter.h"
#include "base/VirtualClock.h"
#include "server/GameServer.h"

namespace glintfall {
namespace {

constexpr int Clients = 64;

/// Nearly all of them are novices, which makes a novice's rank the most work.
constexpr const char* AddAccounts = R"(
    WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 100000)
    INSERT INTO accounts (name, name_key, score, created_at, pushed_at)
    SELECT 'Player' || n, 'player' || n, iif(n % 50, n * 7 % 40 * 10, n / 5), 1, 1 FROM numbers)";

/// Every request first looks for games to close, so it must not read the games that wait: random games whose
/// creator has posted, challenges that the friend has yet to answer, and a few turns being played. `?1` is
/// now.
constexpr const char* AddOpenGames = R"(
    WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 20000)
    INSERT INTO games (creator, creator_state, creator_score, creator_started_at, opponent, tier, timed, map,
                       challenge, created_at, updated_at)
    SELECT n, iif(n % 10, 3, 2), iif(n % 10, 12, 0), ?1, iif(n % 2, n + 1, 0), 0, 0, 0, n % 2, ?1, ?1
    FROM numbers)";

std::filesystem::path DatabaseIn(const TemporaryFolder& folder) {
    return folder.Path() / "server.db";
}

/// Measured an hour after its start, when nothing that began since is overdue.
struct FullServer {
    FullServer() {
        now = now.load() + TimeSpan::FromHours(1);
        SQLite::Database database(DatabaseIn(folder), SQLite::OPEN_READWRITE);
        database.exec(AddAccounts);
        SQLite::Statement games(database, AddOpenGames);
        games.bind(1, now.load().UnixSeconds());
        games.exec();
    }

    TemporaryFolder folder;
    std::atomic<DateTime> now = VirtualClock::DefaultStart();
    GameServer server{{.database = DatabaseIn(folder), .utcNow = [this] { return now.load(); }}};
};

/// A connection of its own, signed in to a new account.
httplib::Client SignedInClient() {
    static const FullServer full;
    httplib::Client client(full.server.Url());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const auto reply = client.Post("/api/v2/auth/createUser", "{}", "application/json");
    client.set_bearer_token_auth(
        Json::Parse(reply ? reply->body : "", "the reply")["token"]["Token"].AsString());
    return client;
}

/// `round` changes every value, so that no part of a push is already in the database.
std::string ProfileBody(int player, int levels, int round) {
    JsonArray levelData;
    for (int level = 1; level <= levels; ++level) {
        levelData.Add(JsonObject()
                          .Add("maxPoints", 20'000 + round)
                          .Add("buckets", 3)
                          .Add("level", level)
                          .Add("attempt", 1));
    }
    return JsonObject()
        .Add("avatar", 1)
        .Add("coins", round)
        .Add("currentLevel", levels)
        .Add("extraData", std::string(2000, static_cast<char>('a' + round)))
        .Add("levelData", levelData.Text())
        .Add("username", fmt::format("Pusher {} {}", player, levels))
        .Add("facebookId", "")
        .Add("fbImageUrl", "")
        .Add("fbName", "")
        .Text();
}

void Check(benchmark::State& state, const httplib::Result& reply) {
    if (!reply || reply->status != 200) {
        state.SkipWithError("The request failed");
    }
}

void ProfilePush(benchmark::State& state) {
    httplib::Client client = SignedInClient();
    const int levels = static_cast<int>(state.range(0));
    const std::string bodies[] = {ProfileBody(state.thread_index(), levels, 0),
                                  ProfileBody(state.thread_index(), levels, 1)};
    int pushes = 0;
    for (auto _ : state) {
        Check(state, client.Post("/api/v2/auth/updateUser", bodies[pushes++ % 2], "application/json"));
    }
    state.SetItemsProcessed(pushes);
}
BENCHMARK(ProfilePush)
    ->ArgName("levels")
    ->Arg(30)
    ->Arg(320)
    ->Threads(Clients)
    ->Iterations(300)
    ->UseRealTime();

void Query(benchmark::State& state, const std::string& path, const std::string& body) {
    httplib::Client client = SignedInClient();
    for (auto _ : state) {
        Check(state, body.empty() ? client.Get(path) : client.Post(path, body, "application/json"));
    }
}
// Little more than the search for games to close, which every request makes.
BENCHMARK_CAPTURE(Query, Ping, "/api/ping", "")->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Query, TopList, "/api/v1/statistics/toplist?rank=Novice", "")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, RankOfTheLast, "/api/v1/statistics/rank", "")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, SearchWithManyHits, "/api/v1/search", R"({"data":"pl"})")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Query, SearchWithNoHit, "/api/v1/search", R"({"data":"erx"})")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void StartAndStop(benchmark::State& state, bool onDisk) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        std::optional<GameServer> server;
        server.emplace(GameServer::Options{.database = onDisk ? DatabaseIn(folder) : ":memory:",
                                           .utcNow = VirtualClock::DefaultStart});
        httplib::Client client(server->Url());
        client.set_keep_alive(true);
        Check(state, client.Get("/api/ping"));
        server.reset();  // With the client still connected.
    }
}
BENCHMARK_CAPTURE(StartAndStop, InMemory, false)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartAndStop, NewFile, true)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glintfall
