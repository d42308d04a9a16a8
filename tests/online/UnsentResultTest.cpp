// A versus result that met an outage: kept until the server takes it or refuses it, and posted again only to
// the account and server it was played on.
#include <cstdio>

#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/online/RawServer.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Results = std::vector<UnsentResult>;

constexpr int MyId = 7;
constexpr const char* PostOfGame9 = "POST v1/games/9/result";
const std::string TakenGame = RawServer::Reply(200, R"({"id":9,"scoreCreator":14,"creatorId":7})");

/// The server, for the posts of results: each is answered with its own game.
std::optional<std::string> TakeEachGame(const std::string& request) {
    int gameId = 0;
    if (std::sscanf(request.c_str(), "POST /api/v1/games/%d/result", &gameId) != 1) {
        return RawServer::Reply(500, "");
    }
    return RawServer::Reply(200, fmt::format(R"({{"id":{},"creatorId":7}})", gameId));
}

/// A device whose account has a token, over a server that answers as each test says.
struct Client {
    Client() {
        s.player.GetUserInfo().token.Token = "secret";
        s.player.GetGlobals().SetGlintfallToken("secret");
        s.User().id = MyId;
        s.Listen(s.network.OnPostResultRandomOpponentGameCompleted, "posted");
        s.Listen(s.network.OnPostResultRandomOpponentGameFailed, "post failed");
    }

    UnsentResult Mine(int gameId, int points = 14) const {
        return {.server = Identity(), .userId = MyId, .gameId = gameId, .points = points};
    }
    std::string Identity() const { return s.network.Session().Identity(); }
    Results Kept() const { return s.player.GetGlobals().UnsentResults(); }
    void Keep(const Results& results) { s.player.GetGlobals().SetUnsentResults(results); }

    RawServer server;
    OnlineFixture s{server.Url()};
};

class UnsentResultTest : public testing::Test, protected Client {
protected:
    LogCapture log;
};

struct Reply {
    const char* name;
    std::string bytes;
    /// The server has taken the result or refused it in its own words, so it is not sent again.
    bool settles;
    /// What the match's own post raises: any reply that reads as a game counts for the match.
    const char* matchHears = "post failed";
};

TEST_F(UnsentResultTest, IsKeptUntilTheServerTakesItOrRefusesItInItsOwnWords) {
    const Reply replies[] = {
        {"taken", TakenGame, true, "posted"},
        {"another game", RawServer::Reply(200, R"({"id":10,"scoreCreator":14,"creatorId":7})"), false,
         "posted"},
        {"an empty object", RawServer::Reply(200, "{}"), false, "posted"},
        {"a portal's object", RawServer::Reply(200, R"({"portal":{"login":"http://10.0.0.1/"}})"), false,
         "posted"},
        {"already posted", RawServer::Reply(409, R"({"short":"result_already_posted"})"), true},
        {"the game is closed", RawServer::Reply(409, R"({"short":"game_closed"})"), true},
        {"the game is gone", RawServer::Reply(404, R"({"short":"not_found"})"), true},
        {"points below 1", RawServer::Reply(400, R"({"short":"bad_request"})"), true},
        {"a server error", RawServer::Reply(500, R"({"short":"server_error"})"), false},
        {"no connection", "", false},
        {"a sign-in page with 401",
         RawServer::Reply(401, "<html>Sign in to this network</html>",
                          "WWW-Authenticate: Basic realm=\"guests\"\r\n"),
         false},
        {"a sign-in page with 200", RawServer::Reply(200, "<html>Sign in to this network</html>"), false},
        {"a proxy's refusal in JSON", RawServer::Reply(403, R"({"error":"blocked"})"), false},
    };
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.name);
        // Each on a device of its own. None of these replies is the server's refusal of the token, so the
        // account is kept through all of them.
        Client run;
        run.server.AnswerWith(reply.bytes);
        const Results unsettled = {run.Mine(9)};
        const Results expected = reply.settles ? Results() : unsettled;

        // The match's own post, whose events are as they always were.
        run.s.network.ResultRandomOpponentGame(9, 14);
        EXPECT_EQ(run.Kept(), unsettled) << "kept before it is sent";
        EXPECT_THAT(run.s.Outcomes(), ElementsAre(reply.matchHears));
        EXPECT_EQ(run.Kept(), expected);

        // The post at the next start or opening of the hub, which raises none of them.
        run.Keep(unsettled);
        run.s.network.PostUnsentResults();
        EXPECT_THAT(run.s.Outcomes(), IsEmpty());
        EXPECT_EQ(run.Kept(), expected);

        EXPECT_THAT(run.s.http.Lines(), ElementsAre(PostOfGame9, PostOfGame9));
        EXPECT_EQ(run.s.http.requests.at(1).body, R"({"data":14})");
        EXPECT_EQ(run.s.http.requests.at(1).headers, run.s.http.requests.at(0).headers);
        EXPECT_EQ(run.s.network.Session().Token(), "secret");
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// The server's own refusal of a result whose turn has run out, as the match after an outage meets it.
TEST(UnsentResultOnTheServer, IsDroppedWhenItsTurnHasRunOut) {
    LoopbackServer server;
    OnlineFixture s{server.Url()};
    s.LogIn();
    int gameId = 0;
    s.network.OnGetRandomOpponentCompleted.Subscribe(s,
                                                     [&gameId](const auto& game) { gameId = game.gameId; });
    s.network.GetRandomOpponent();
    s.Settle();
    ASSERT_NE(gameId, 0);
    s.network.StartRandomOpponentGame(gameId);
    s.Settle();

    server.Jump(TimeSpan::FromMinutes(10));
    s.Listen(s.network.OnPostResultRandomOpponentGameFailed, "post failed");
    s.network.ResultRandomOpponentGame(gameId, 14);
    s.Settle();
    EXPECT_THAT(s.heard, ElementsAre("post failed"));
    EXPECT_THAT(s.player.GetGlobals().UnsentResults(), IsEmpty());
    EXPECT_NE(s.network.Session().Token(), "");
}

TEST_F(UnsentResultTest, GoesOnlyToTheAccountAndServerItWasPlayedOnAtTheStartAndEachOnItsOwn) {
    const UnsentResult otherAccount = {.server = Identity(), .userId = 8, .gameId = 10, .points = 3};
    const UnsentResult otherServer = {.server = "elsewhere", .userId = MyId, .gameId = 11, .points = 4};
    Keep({Mine(9), otherAccount, Mine(12, 5), otherServer});
    server.RespondWith(TakeEachGame);

    s.LogIn();
    EXPECT_THAT(s.http.Lines(), ElementsAre("GET v1/profile", PostOfGame9, "POST v1/games/12/result"));
    EXPECT_EQ(s.http.requests.at(2).body, R"({"data":5})");
    EXPECT_EQ(Kept(), Results({otherAccount, otherServer}));

    // Without a token there is no account that a result could belong to, and none is made for it.
    s.User().id = 8;
    s.player.GetUserInfo().token = {};
    s.player.GetGlobals().SetGlintfallToken("");
    s.http.requests.clear();
    s.network.PostUnsentResults();
    s.Settle();
    EXPECT_THAT(s.http.Lines(), IsEmpty());

    s.player.GetGlobals().SetGlintfallToken("eight's");
    s.network.PostUnsentResults();
    s.Settle();
    EXPECT_THAT(s.http.Lines(), ElementsAre("POST v1/games/10/result"));
    EXPECT_EQ(Kept(), Results({otherServer}));
    EXPECT_THAT(s.heard, IsEmpty());
}

// So that a result that an outage held back reaches the server while the turn that it cut still waits for it,
// also when the game is not started again nor the hub opened.
TEST_F(UnsentResultTest, IsPostedAgainAfterTheFirstRequestThatReachesTheServerOnceOneHasNot) {
    server.AnswerWith(RawServer::Reply(503, ""));
    s.network.ResultRandomOpponentGame(9, 14);
    EXPECT_THAT(s.Outcomes(), ElementsAre("post failed"));
    s.network.GetOpponents();
    s.Settle();

    server.RespondWith([](const std::string& request) {
        return request.starts_with("GET /api/v1/games") ? RawServer::Reply(200, "[]") : TakeEachGame(request);
    });
    s.http.requests.clear();
    s.network.GetOpponents();
    EXPECT_THAT(s.Outcomes(), IsEmpty());
    EXPECT_THAT(s.http.Lines(), ElementsAre("GET v1/games", PostOfGame9));
    EXPECT_THAT(Kept(), IsEmpty());

    // Only once for each outage: a result kept while the server answered waits for the next start.
    Keep({Mine(12)});
    s.http.requests.clear();
    s.network.GetOpponents();
    s.Settle();
    EXPECT_THAT(s.http.Lines(), ElementsAre("GET v1/games"));
}

TEST_F(UnsentResultTest, ALaterMatchNeitherSupersedesNorIsSupersededByAPostAgain) {
    Keep({Mine(5)});
    s.http.Hold("/result");
    s.network.PostUnsentResults();
    s.network.ResultRandomOpponentGame(9, 14);
    server.RespondWith(TakeEachGame);
    s.http.Release();

    EXPECT_THAT(s.Outcomes(), ElementsAre("posted"));
    EXPECT_THAT(s.http.Lines(), ElementsAre("POST v1/games/5/result", PostOfGame9));
    EXPECT_THAT(Kept(), IsEmpty());
}

TEST_F(UnsentResultTest, ADamagedStoredListReadsAsEmptyAndTheNextResultReplacesIt) {
    for (const char* damaged : {"{broken", R"([{"gameId":"nine"}])", R"({"gameId":9})", "[1,2]"}) {
        SCOPED_TRACE(damaged);
        s.player.GetGlobals().Store().SetString(Globals::UnsentResultsKey, damaged);
        s.http.requests.clear();
        s.network.PostUnsentResults();
        EXPECT_THAT(s.Outcomes(), IsEmpty());
        EXPECT_THAT(s.http.Lines(), IsEmpty());
        EXPECT_TRUE(log.Contains("unsent versus results are damaged"));

        server.AnswerWith(RawServer::Reply(502, "<html>Bad gateway</html>"));
        s.network.ResultRandomOpponentGame(9, 14);
        EXPECT_THAT(s.Outcomes(), ElementsAre("post failed"));
        EXPECT_EQ(Kept(), Results({Mine(9)}));
        log.Clear();
    }
}

TEST_F(UnsentResultTest, ALossOfTheTokenDropsTheResultsOfTheLostAccountOnly) {
    const UnsentResult otherAccount = {.server = Identity(), .userId = 8, .gameId = 10, .points = 3};
    Keep({Mine(9), otherAccount, Mine(12)});
    server.AnswerWith(RawServer::Reply(401, R"({"short":"unauthorized"})"));
    s.network.GetOpponents();
    s.Settle();

    EXPECT_EQ(s.network.Session().Token(), "");
    EXPECT_EQ(Kept(), Results({otherAccount}));
}

TEST_F(UnsentResultTest, TheOldestIsGivenUpWhenTooManyWait) {
    Results waiting;
    for (int game = 100; game < 116; ++game) {
        waiting.push_back({.server = Identity(), .userId = 8, .gameId = game, .points = 1});
    }
    Keep(waiting);
    server.AnswerWith(RawServer::Reply(503, ""));
    s.network.ResultRandomOpponentGame(9, 14);
    s.Settle();

    const Results kept = Kept();
    ASSERT_EQ(kept.size(), waiting.size());
    EXPECT_EQ(kept.front().gameId, 101);
    EXPECT_EQ(kept.back(), Mine(9));
}

}  // namespace
}  // namespace glintfall
