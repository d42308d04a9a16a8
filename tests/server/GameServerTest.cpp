#include <algorithm>
#include <array>
#include <fstream>
#include <future>
#include <list>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <unistd.h>

#include "ServerFixture.h"
#include "support/server/RawConnection.h"

namespace glintfall {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using GameServerTest = ServerFixture;

const std::string CreateUserLine = "POST /api/v2/auth/createUser HTTP/1.1\r\n";

TEST_F(GameServerTest, MalformedAndOversizedHttpIsRefusedWithACode) {
    const std::string before = StoredRows();
    const auto chunked = [](size_t size) {
        return fmt::format("{}Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{{{}}}\r\n0\r\n\r\n", CreateUserLine,
                           size + 2, std::string(size, ' '));
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* status;
    } cases[] = {
        {"not HTTP", "\x16\x03\x01 hello\r\n\r\n", "400"},
        {"an endless header", CreateUserLine + "X: " + std::string(100'000, 'a'), "400"},
        {"a body cut short", CreateUserLine + "Content-Length: 50\r\n\r\n{}", "400"},
        {"no body", CreateUserLine + "\r\n", "400"},
        {"a form",
         CreateUserLine + "Content-Type: multipart/form-data; boundary=a\r\nContent-Length: 5\r\n\r\n--a--",
         "400"},
        {"a huge announced body",
         CreateUserLine + "Content-Length: 9000000\r\n\r\n" + std::string(9'000'000, ' '), "413"},
        {"a chunked body above the limit", chunked(1'100'000), "413"},
        {"a huge chunked body", chunked(9'000'000), "400"},
    };
    for (const auto& [name, bytes, status] : cases) {
        EXPECT_THAT(RawConnection(server->Port()).Exchange(bytes),
                    AllOf(StartsWith(std::string("HTTP/1.1 ") + status), HasSubstr(R"({"short":")")))
            << name;
    }
    EXPECT_EQ(StoredRows(), before);
}

TEST_F(GameServerTest, AnUnreadBodyIsNeverTakenForTheNextRequest) {
    const std::string hidden = CreateUserLine + "Content-Length: 2\r\n\r\n{}";
    const std::string ping = "GET /api/ping HTTP/1.1\r\n";
    EXPECT_THAT(RawConnection(server->Port()).Exchange(ping + "\r\n" + hidden), HasSubstr("Token"));
    for (const std::string& framing :
         {fmt::format("Content-Length: {}", hidden.size()), std::string("Transfer-Encoding: chunked")}) {
        EXPECT_THAT(RawConnection(server->Port()).Exchange(ping + framing + "\r\n\r\n" + hidden),
                    Not(HasSubstr("Token")))
            << framing;
    }
}

TEST_F(GameServerTest, AClientThatWaitsForLeaveToSendItsBodyGetsIt) {
    RawConnection client(server->Port());
    client.Send(CreateUserLine + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n");
    EXPECT_THAT(client.Receive(), StartsWith("HTTP/1.1 100"));
    EXPECT_THAT(client.Exchange("{}"), StartsWith("HTTP/1.1 200"));
}

TEST_F(GameServerTest, StalledClientsHoldUpNeitherOthersNorTheStop) {
    std::list<RawConnection> stalled;
    for (int count = 0; count < 100; ++count) {
        stalled.emplace_back(server->Port()).Send("GET /api/pi");
    }
    EXPECT_EQ(Get({}, "ping").Outcome(), "200");
    server.reset();
    EXPECT_EQ(stalled.front().Receive(), "");
}

TEST_F(GameServerTest, OfResultsPostedAtOnceOneIsTaken) {
    const User ann = CreateUser();
    const User bob = CreateUser();
    PostResult(ann, RandomGame(ann), 30).Ok();
    const std::string request = fmt::format(
        "POST /api/v1/games/{}/result HTTP/1.1\r\nauthorization: Bearer {}\r\nContent-Length: 10\r\n\r\n{}",
        RandomGame(bob), bob.token, R"({"data":9})");
    std::vector<std::future<std::string>> replies(16);
    for (auto& reply : replies) {
        reply =
            std::async(std::launch::async, [&] { return RawConnection(server->Port()).Exchange(request); });
    }
    EXPECT_EQ(
        std::ranges::count_if(replies, [](auto& reply) { return reply.get().starts_with("HTTP/1.1 200"); }),
        1);
    EXPECT_EQ(Profile(bob)["score"].AsInt(), 20);
}

TEST_F(GameServerTest, ItDoesNotStartOnATakenPortOrSomebodyElsesFile) {
    EXPECT_THROW(LoopbackServer(":memory:", server->Port()), std::runtime_error);
    EXPECT_THROW(LoopbackServer(":memory:", 70'000), std::runtime_error);

    std::ofstream(folder.Path() / "notes.txt") << std::string(1000, 'x');
    EXPECT_THROW(LoopbackServer(folder.Path() / "notes.txt"), std::runtime_error);
    SQLite::Database(folder.Path() / "other.db", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("CREATE TABLE t (c)");
    EXPECT_THROW(LoopbackServer(folder.Path() / "other.db"), std::runtime_error);
}

// Only the server's own housekeeping closes a turn that ends while no request comes, which an outage after
// it would otherwise take for one that it cut.
TEST_F(GameServerTest, ATurnThatEndsWhileNoRequestComesIsClosedThen) {
    const User ann = CreateUser("Ann");
    RandomGame(ann);
    server->Jump(TimeSpan::FromMinutes(10));

    SQLite::Database stored(databaseFile.string());
    const auto isClosed = [&] { return stored.execAndGet("SELECT completed FROM games").getInt() != 0; };
    // The housekeeping runs each second.
    for (int look = 0; look < 500 && !isClosed(); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(isClosed());
}

TEST(ServerApiTest, ASeedRepeatsTheGamesButNotTheTokens) {
    const auto run = [](uint64_t seed) {
        ServerApi api(":memory:", VirtualClock::DefaultStart, seed);
        const ApiReply account =
            api.Handle({.method = "POST", .path = "/api/v2/auth/createUser", .body = "{}"});
        const std::string token = Json::Parse(account.body, "the reply")["token"]["Token"].AsString();
        std::string games;
        for (int count = 0; count < 5; ++count) {
            games += api.Handle({.method = "POST",
                                 .path = "/api/v1/games",
                                 .authorization = "Bearer " + token,
                                 .body = "{}"})
                         .body;
        }
        return std::pair(token, games);
    };
    EXPECT_NE(run(1).first, run(1).first);
    EXPECT_EQ(run(1).second, run(1).second);
    EXPECT_NE(run(1).second, run(2).second);
}

}  // namespace
}  // namespace glintfall
