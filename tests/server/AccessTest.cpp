/*
 * Sends requests to a test server as the wrong player, without a valid token or with spoilt
 * content, and checks the refusal. ServerAccess sets up four players with a friendship, a game and
 * an open request, so that a valid request would really have something to change. GuardedRequests
 * supplies such valid requests, which the tests then send with other tokens or bodies. StoredRows,
 * taken before and after, shows that a refused request left no trace in the store.
 */
#include <fmt/core.h>

#include "ServerFixture.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

using testing::HasSubstr;
using testing::Not;

// Requests without a body leave the last member out; the test of bad JSON skips them for that
// reason.
struct WireRequest {
    std::string method;
    std::string path;
    std::string body{};
};

/// Ann (1) is friends with Bob (2), who has challenged her to game 1; request 2 to her is from Cat (3).
class ServerAccess : public ServerFixture {
protected:
    // The players exist by now, as members are initialised before this body runs. The friendship
    // must come before the challenge, because players who are not friends are refused with 403.
    ServerAccess() {
        Befriend(ann, bob);
        Challenge(bob, ann).Ok();
        Ask(cat, ann).Ok();
    }

    /// Every endpoint that needs a token, with a request that Ann may make.
    static std::vector<WireRequest> GuardedRequests() {
        // The order matters, because one test sends the whole list and expects success each time.
        // Request 2 is accepted before Cat is challenged, game 1 is started before its result is
        // sent, the push token is registered before it is replaced and deleted, and the friendship
        // with Bob ends last. Bodies have to be written without spaces: the test of bad JSON looks
        // for each member as Dump writes it.
        return {
            {"GET", "v1/profile"},
            {"POST", "v2/auth/updateUser", WireProfile{.username = "Anna"}.Body()},
            {"POST", "v1/profile/pushtoken", R"({"platform":"android","token":"a"})"},
            {"PUT", "v1/profile/pushtoken", R"({"token":"b"})"},
            {"DELETE", "v1/profile/pushtoken"},
            {"GET", "v1/notifications?after=0"},
            {"GET", "v2/friends/"},
            {"POST", "v2/updateFriends", R"({"friends":[22]})"},
            {"GET", "v1/friends/request"},
            {"POST", "v1/friends/request", R"({"friendId":"4"})"},
            {"POST", "v1/friends", R"({"friendRequestId":"2"})"},
            {"POST", "v1/search", R"({"data":"Bo"})"},
            {"POST", "v1/games", R"({"friendId":"3"})"},
            {"GET", "v1/games"},
            {"POST", "v1/games/1/start", "{}"},
            {"POST", "v1/games/1/result", R"({"data":12})"},
            {"POST", "v1/games/history", R"({"friendId":"2"})"},
            {"GET", "v1/statistics/toplist?rank=Novice"},
            {"GET", "v1/statistics/rank"},
            {"DELETE", "v1/friends/2"},
        };
    }

    // Declared before the players, so that it also captures what is logged while they are created.
    LogCapture log;
    // Ids are given out in the order of these declarations, and the requests above contain them as
    // numbers. "22" and "44" are Facebook ids.
    const User ann = CreateUser("Ann");
    const User bob = CreateUser("Bob", "22");
    const User cat = CreateUser("Cat");
    const User eve = CreateUser("Eve", "44");
};

// Tries no token, one that lacks its first character, one with a character too many, and a piece
// of SQL that would be true if it were pasted into a query.
TEST_F(ServerAccess, WithoutAValidTokenNothingIsShownOrChanged) {
    const std::string before = StoredRows();
    auto requests = GuardedRequests();
    // These two are not in the common list, because they would get in the way of others there:
    // request 2 is accepted in it, and changing the user gives up an account.
    requests.push_back({"DELETE", "v1/friends/request/2"});
    requests.push_back({"POST", "v2/changeUser", "{}"});
    for (const std::string& token :
         {std::string(), ann.token.substr(1), ann.token + "0", std::string("' OR '1'='1")}) {
        for (const auto& [method, path, body] : requests) {
            EXPECT_EQ(Send({.token = token}, method, path, body).Outcome(), "401 unauthorized") << path;
        }
    }
    EXPECT_EQ(StoredRows(), before);
    // An endpoint without a guard still answers, so the refusals come from the tokens and not from
    // a server that refuses everyone.
    EXPECT_EQ(Get({}, "ping").Outcome(), "200");
}

// Gathers the replies and the stored rows in one text and searches it for each player's token. Ok
// makes sure that the requests succeed, since a refusal would have little to give away.
TEST_F(ServerAccess, TokensAreNeverShownStoredOrLogged) {
    std::string seen = Get({}, "v2/auth/getUser/1").body;
    for (const auto& [method, path, body] : GuardedRequests()) {
        seen += Send(ann, method, path, body).Ok().Dump();
    }
    seen += StoredRows();
    for (const User& user : {ann, bob, cat, eve}) {
        EXPECT_THAT(seen, Not(HasSubstr(user.token)));
        EXPECT_FALSE(log.Contains(user.token));
    }
}

// Eve has no part in any of this. A game of others gets the same 404 as game 99, which does not
// exist, so the reply does not reveal which games there are. Cat sent request 2, but only its
// receiver may accept or delete it.
TEST_F(ServerAccess, OtherPlayersGamesRequestsAndAccountsAreOutOfReach) {
    const std::string before = StoredRows();
    EXPECT_EQ(Start(eve, 1).Outcome(), "404 not_found");
    EXPECT_EQ(PostResult(eve, 1, 5).Outcome(), "404 not_found");
    EXPECT_EQ(PostResult(eve, 99, 5).Outcome(), "404 not_found");
    EXPECT_EQ(Get(eve, "v1/games").body, "[]");
    EXPECT_EQ(Challenge(eve, ann).Outcome(), "403 not_friends");
    EXPECT_EQ(Challenge(eve, eve).Outcome(), "403 not_friends");
    for (const User& notTheReceiver : {eve, cat}) {
        EXPECT_EQ(Accept(notTheReceiver, 2).Outcome(), "404 not_found");
        EXPECT_EQ(Delete(notTheReceiver, "v1/friends/request/2").Outcome(), "404 not_found");
    }

    // Changing accounts needs the caller to be exactly one of the two, and the Facebook id to be
    // that of the other one. Each entry breaks one part of this: Bob's id is "22", so "23" fails,
    // and Ann has none, which an empty id must not match.
    const struct {
        const char* fault;
        User kept;
        User givenUp;
        std::string facebookId;
    } changes[] = {
        {"the caller is neither", bob, ann, "22"},        {"the other has another id", bob, eve, "23"},
        {"the id is the caller's own", bob, eve, "44"},   {"the id is a third player's", eve, ann, "22"},
        {"an empty id matches no account", ann, eve, ""}, {"both are the caller", eve, eve, "44"},
    };
    for (const auto& [fault, kept, givenUp, facebookId] : changes) {
        EXPECT_EQ(ChangeUser(eve, kept, givenUp, facebookId).Outcome(), "403 forbidden") << fault;
    }
    EXPECT_EQ(StoredRows(), before);
}

// Ann's token is valid and the requests are ones she may make, so the 400 can only come from the
// body. Even one member of a wrong type must stop the request before it stores anything.
TEST_F(ServerAccess, BadJsonAndWrongTypesAreRefusedAndChangeNothing) {
    const std::string before = StoredRows();
    auto requests = GuardedRequests();
    requests.push_back({"POST", "v2/auth/createUser", "{}"});
    // Valid as it stands: Ann (1) would give up her account for Bob's (2), whose Facebook id is
    // 22.
    requests.push_back(
        {"POST", "v2/changeUser",
         R"({"changeTo":"2","facebookId":"22","fbImageUrl":"","fbName":"","invalidateUser":"1"})"});
    for (const auto& [method, path, body] : requests) {
        if (body.empty()) {
            continue;
        }
        // Nothing at all, JSON that is no object, a byte that is not UTF-8, a body without its
        // last character, and brackets nested 100,000 deep, which a parser without a depth limit
        // might not survive.
        std::vector<std::string> spoilt = {
            "", "[]", "null", "{\"a\":\"\xff\"}", body.substr(0, body.size() - 1), std::string(100'000, '[')};
        for (const auto& [key, value] : Json::Parse(body, path).Members()) {
            // Rebuilds the member just as it stands in the body. If the body were spaced
            // differently, find would return npos and replace would throw.
            const std::string member = fmt::format(R"("{}":{})", key, value.Dump());
            // 99999999999 does not fit into 32 bits. The last entry swaps text and number:
            // {"data":12} becomes {"data":"2"}, and {"friendId":"4"} becomes {"friendId":2}.
            for (const char* wrong :
                 {"true", "{}", "1.5", "99999999999", value.IsString() ? "2" : R"("2")"}) {
                spoilt.push_back(body);
                spoilt.back().replace(body.find(member), member.size(),
                                      fmt::format(R"("{}":{})", key, wrong));
            }
        }
        for (const std::string& text : spoilt) {
            // The message is cut off, as one of the texts has 100,000 characters.
            EXPECT_EQ(Send(ann, method, path, text).Outcome(), "400 bad_request")
                << path << " " << text.substr(0, 200);
        }
    }
    EXPECT_EQ(StoredRows(), before);
}

TEST_F(ServerAccess, ValuesAndPathsThatMakeNoSenseAreRefused) {
    const std::string before = StoredRows();
    // Well-formed requests with impossible values. 4294967297 is 2^32 + 1: cut to 32 bits it would
    // be 1, a game that Ann may start, so the 404 shows that the number is not cut. One bad entry
    // refuses the whole friends list, and ranks must match in case. The last body is over the
    // limit because the spaces alone take 1 MiB.
    const std::pair<WireRequest, std::string> cases[] = {
        {{"POST", "v1/games/1/result", R"({"data":0})"}, "400 bad_request"},
        {{"POST", "v1/games/1/result", R"({"data":-3})"}, "400 bad_request"},
        {{"POST", "v1/games", R"({"friendId":"2 OR 1"})"}, "400 bad_request"},
        {{"POST", "v2/updateFriends", R"({"friends":[44,"x"]})"}, "400 bad_request"},
        {{"POST", "v2/auth/updateUser", "{}"}, "400 bad_request"},
        {{"POST", "v2/auth/updateUser", WireProfile{.facebookId = std::string(65, '1')}.Body()},
         "400 bad_request"},
        {{"GET", "v1/statistics/toplist?rank=novice"}, "400 bad_request"},
        {{"GET", "v1/statistics/toplist"}, "400 bad_request"},
        {{"GET", "v1/notifications?after=x"}, "400 bad_request"},
        {{"POST", "v1/games/4294967297/start", "{}"}, "404 not_found"},
        {{"GET", "v1/%0A"}, "404 not_found"},
        {{"GET", std::string(3500, 'a')}, "404 not_found"},
        {{"DELETE", "v1/games"}, "405 method_not_allowed"},
        {{"POST", "v2/auth/updateUser", WireProfile{.levelData = std::string(1024 * 1024, ' ')}.Body()},
         "413 body_too_large"},
    };
    for (const auto& [request, outcome] : cases) {
        EXPECT_EQ(Send(ann, request.method, request.path, request.body).Outcome(), outcome) << request.path;
    }
    EXPECT_EQ(StoredRows(), before);
}

}  // namespace
}  // namespace glintfall
