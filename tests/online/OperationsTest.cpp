// Every operation against a server that is not ours: what it sends, and what it makes of bad replies.
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/online/RawServer.h"

namespace glintfall {
namespace {

using namespace std::literals;
using Text = const std::string&;
using Game = const RandomOpponentGameData&;
using Heard = std::vector<std::string>;

/// What an operation makes of a success whose body is not what it expects.
enum class Garbage {
    // An unreadable body counts as a failure, just as a refusal does.
    Fails,
    // Success whatever the body holds, for operations that need only the status.
    IsNotRead,
    // Also ends in "ok", but here the body is read and an unusable one gives an empty result.
    ReadsAsEmpty,
    // As above, except that a body of exactly `null` is a failure.
    ReadsAsEmptyButNullFails,
    // One reply raises both events, the failure first and then the success with nothing in it.
    FailsThenReadsAsEmpty,
    // Neither success nor failure is reported, so nothing may be heard even when the server
    // refuses.
    Silence
};

// One row of the table: how to start an operation, the request it must send, and how it must
// report refusals and unreadable replies. The call is a plain function pointer, so its lambda can
// capture nothing and gets all it needs from the session.
struct Operation {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    // `CopesWithFieldsOfTheWrongType` also compares it to pick out the pushes.
    const char* name;
    void (*call)(OnlineSession&);
    // Method and path with one blank between them. The "/api/" in front of the path is added when
    // the expected request is built.
    const char* line;
    /// Null for a profile, which has tests of its own.
    const char* body = "";
    Garbage garbage = Garbage::Fails;
    /// What the failure carries when the server refuses with `Refusal`; null where it carries nothing.
    const char* refusalText = nullptr;
    // Null means that the request carries no token and none of the headers that go with it. Empty
    // means an empty bearer token and a session that starts without an account. Anything else is
    // the exact token expected.
    const char* token = "secret";
};

// Operations differ in what they pass on from this: the inner "no_way", the whole body, or only
// the status text below. `refusalText` says which for each row.
constexpr const char* Refusal = R"({"short":"no_way"})";
constexpr const char* StatusText = "HTTP status 409";

// Holds the text of the latest failure that carried one. It is not reset between calls, so it
// means something only right after an operation that reports a text.
std::string lastError;

Callback<Text> Failure(OnlineSession& s) {
    return {s, [&s](Text error) {
                s.heard.emplace_back("failed");
                lastError = error;
            }};
}

// Subscribes to an operation's pair of events and returns the controller, so that a table row can
// go straight on to the call. A failure event without arguments is merely noted; one with an
// argument goes through `Failure`, which also keeps the text for `lastError`.
template <class... Results, class... Errors>
NetworkController& Watch(OnlineSession& s, Event<Results...> NetworkController::* success,
                         Event<Errors...> NetworkController::* failure) {
    s.Listen(s.network.*success, "ok");
    if constexpr (sizeof...(Errors) == 0) {
        s.Listen(s.network.*failure, "failed");
    } else {
        (s.network.*failure).Subscribe(Failure(s));
    }
    return s.network;
}

using N = NetworkController;
using S = OnlineSession;

// clang-format off
const Operation Operations[] = {
    {"CreateUser", [](S& s) { s.Listen(s.network.OnGetUser, "ok"); s.network.Login(Failure(s)); },
     "POST v2/auth/createUser", "{}", Garbage::Fails, StatusText, ""},
    {"UpdateUserInfo", [](S& s) { s.network.UpdateUserInfo(s.player.GetUserInfo(), s.Note<Text, int>("ok"), Failure(s)); },
     "POST v2/auth/updateUser", nullptr, Garbage::Fails, "no_way"},
    {"Rename", [](S& s) { s.network.UpdateUserInfo(s.player.GetUserInfo(), s.Note<Text, int>("ok"), "Ann", Failure(s)); },
     "POST v2/auth/updateUser", nullptr, Garbage::Fails, "no_way"},
    {"CheckFbid", [](S& s) { s.network.CheckFbid(s.Note<bool, int, Text>("ok"), Failure(s)); },
     "POST v2/auth/updateUser", nullptr, Garbage::Fails, StatusText},
    {"ChangeUser", [](S& s) {
         // Success and failure share one callback here, and a nonzero code is what tells success
         // apart.
         s.network.ChangeUser(3, 7, "55", "url", "A B", {s, [&s](Text, int code) { s.heard.emplace_back(code ? "ok" : "failed"); }});
     },
     "POST v2/changeUser", R"({"changeTo":"3","facebookId":"55","fbImageUrl":"url","fbName":"A B","invalidateUser":"7"})"},
    {"GetUser", [](S& s) { Watch(s, &N::OnGetUser, &N::GetUserError).GetUser(); },
     "GET v2/auth/getUser/7", "", Garbage::Fails, StatusText, nullptr},
    {"GetUserWithToken", [](S& s) { Watch(s, &N::OnGetUser, &N::GetUserError).GetUserWithToken("other"); },
     "GET v1/profile", "", Garbage::Fails, StatusText, "other"},
    {"SendPushToken", [](S& s) { Watch(s, &N::NotificationRegistered, &N::NotificationRegisterError).SendRegistrationNotificationId("r"); },
     "POST v1/profile/pushtoken", R"({"platform":"android","token":"r"})", Garbage::IsNotRead, StatusText},
    {"UpdatePushToken", [](S& s) { Watch(s, &N::NotificationUpdated, &N::NotificationUpdateError).UpdateRegistrationNotificationId("r"); },
     "PUT v1/profile/pushtoken", R"({"token":"r"})", Garbage::IsNotRead, Refusal},
    {"DeletePushToken", [](S& s) { Watch(s, &N::NotificationDeleted, &N::NotificationDeleteError).DeleteRegistrationNotificationId(); },
     "DELETE v1/profile/pushtoken", "", Garbage::IsNotRead, Refusal},
    {"GetFriendList", [](S& s) { s.network.GetFriendList(s.Note<const N::Friends&>("ok"), Failure(s)); },
     "GET v2/friends/", "", Garbage::Fails, StatusText},
    {"UpdateFriendList", [](S& s) { s.network.UpdateFriendList({5, 10'000'000'000}); },
     "POST v2/updateFriends", R"({"friends":[5,10000000000]})", Garbage::Silence},
    {"GetFriendsRequestList", [](S& s) { Watch(s, &N::OnFriendsRequestRecived, &N::OnFriendsRequestRecivedError).GetFriendsRequestList(); },
     "GET v1/friends/request", "", Garbage::Fails, StatusText},
    {"CreateFriendRequest", [](S& s) { Watch(s, &N::OnFriendReuestSent, &N::OnFriendRequestError).CreateFriendRequest(4); },
     "POST v1/friends/request", R"({"friendId":"4"})", Garbage::IsNotRead, "no_way"},
    {"AcceptFriend", [](S& s) { s.network.AcceptFriend(4, s.Note("ok"), Failure(s)); },
     "POST v1/friends", R"({"friendRequestId":"4"})", Garbage::IsNotRead, Refusal},
    {"DenyFriend", [](S& s) { s.network.DenyFriend(4, s.Note("ok"), Failure(s)); },
     "DELETE v1/friends/request/4", "", Garbage::IsNotRead, StatusText},
    {"DeleteFriend", [](S& s) { Watch(s, &N::DeleteFriendRequestCompleted, &N::DeleteFriendRequestError).DeleteFriend(4); },
     "DELETE v1/friends/4", "", Garbage::IsNotRead, "no_way"},
    {"GetRandomOpponent", [](S& s) { Watch(s, &N::OnGetRandomOpponentCompleted, &N::OnGetRandomOpponentFailed).GetRandomOpponent(); },
     "POST v1/games", "{}"},
    {"RequestOnGameToOpponent", [](S& s) { s.network.RequestOnGameToOpponent(4, s.Note<Game>("ok"), Failure(s)); },
     "POST v1/games", R"({"friendId":"4"})", Garbage::Fails, "no_way"},
    {"GetOpponents", [](S& s) { Watch(s, &N::OnGetOpponents, &N::OnGetOpponentsError).GetOpponents(); },
     "GET v1/games", "", Garbage::ReadsAsEmptyButNullFails},
    {"StartGame", [](S& s) { Watch(s, &N::OnStartRandomOpponentGameCompleted, &N::OnStartRandomOpponentGameFailed).StartRandomOpponentGame(9); },
     "POST v1/games/9/start", "{}"},
    {"PostResult", [](S& s) { Watch(s, &N::OnPostResultRandomOpponentGameCompleted, &N::OnPostResultRandomOpponentGameFailed).ResultRandomOpponentGame(9, 14); },
     "POST v1/games/9/result", R"({"data":14})"},
    {"WholeHistory", [](S& s) { Watch(s, &N::MultiplayerHistotyLoaded, &N::MultiplayerHistoryLoadError).LoadMultiplayerHistory(N::AllGames); },
     "POST v1/games/history", "{}", Garbage::ReadsAsEmptyButNullFails, "no_way"},
    {"FriendHistory", [](S& s) { Watch(s, &N::FriendHistoryLoaded, &N::FriendHistoryLoadError).LoadMultiplayerHistory(0); },
     "POST v1/games/history", R"({"friendId":"0"})", Garbage::ReadsAsEmpty, "no_way"},
    {"Search", [](S& s) { Watch(s, &N::OnLoadedSearchUserData, &N::OnSearchUserDataLoadError).GetFoundFriendsList("é\""); },
     "POST v1/search", R"({"data":"é\""})", Garbage::ReadsAsEmpty, StatusText},
    {"LoadTopList", [](S& s) { Watch(s, &N::LoadedTopList, &N::LoadTopListError).LoadTopList("Grand Master&é"); },
     "GET v1/statistics/toplist?rank=Grand%20Master%26%C3%A9", "", Garbage::FailsThenReadsAsEmpty, "no_way"},
    {"LoadUserRank", [](S& s) { Watch(s, &N::LoadedUserRank, &N::LoadUserRankError).LoadUserRank(); },
     "GET v1/statistics/rank", "", Garbage::Fails, "no_way"},
};
// clang-format on

class OperationsTest : public testing::TestWithParam<Operation> {
protected:
    OperationsTest() {
        // Rows with a null token still need an account, since `GetUser` puts id 7 into its path.
        // Only the empty token, used for creating a user, leaves the session without one. The
        // token goes into both the record and the globals because `Meet` compares both.
        if (!op.token || *op.token) {
            session.player.GetUserInfo().token.Token = "secret";
            session.player.GetGlobals().SetGlintfallToken("secret");
            session.User().id = 7;
        }
    }

    /// Runs the operation against that answer, and checks that neither the friends nor the record changed,
    /// but for the account that the server may have forgotten.
    Heard Meet(std::optional<std::string> answer, bool losesAccount = false) {
        // Copied before the call, so that any change the reply makes to the record shows up as a
        // difference.
        UserInfo expected = session.player.GetUserInfo();
        if (losesAccount) {
            expected.token = {};
            expected.user.id = 0;
        }
        const std::string expectedStoredToken = expected.token.Token;
        // The session is used for many answers in a row, so the requests are counted from here.
        // Exactly one more may follow, which rules out a retry or an extra push set off by the
        // failure.
        const size_t requestsBefore = session.http.requests.size();
        server.AnswerWith(std::move(answer));
        // The operation's events are subscribed to anew with each call.
        session.StopListening();
        op.call(session);
        // Callers may rely on no callback running before the call returns. Outcomes are therefore
        // collected only afterwards, when the session is given time to work.
        EXPECT_EQ(session.heard, Heard()) << "answered inside the call";
        const Heard heard = session.Outcomes();
        EXPECT_TRUE(session.player.GetUserInfo() == expected);
        EXPECT_EQ(session.player.GetGlobals().GlintfallToken(), expectedStoredToken);
        EXPECT_FALSE(session.player.FriendsData());
        EXPECT_EQ(session.http.requests.size(), requestsBefore + 1);
        return heard;
    }

    // A silent operation has no way to tell of a failure, so for it the right result is an empty
    // list.
    Heard Failed() const { return op.garbage == Garbage::Silence ? Heard() : Heard{"failed"}; }

    Heard OnGarbage(std::string_view body) const {
        switch (op.garbage) {
            case Garbage::IsNotRead:
            case Garbage::ReadsAsEmpty: return {"ok"};
            // The body matters only in this case: `null` fails, while "7" or a broken object reads
            // as empty and succeeds.
            case Garbage::ReadsAsEmptyButNullFails: return {body == "null" ? "failed" : "ok"};
            case Garbage::FailsThenReadsAsEmpty: return {"failed", "ok"};
            // Covers `Fails` and `Silence`, which treat garbage just as they treat a refusal.
            default: return Failed();
        }
    }

    const Operation& op = GetParam();
    LogCapture log;
    RawServer server;
    // Built from the server's address, so it has to come after `server`. The constructor body then
    // finds `op` and the session ready.
    OnlineFixture session{server.Url()};
};

TEST_P(OperationsTest, SendsExactlyItsRequestAndPassesOnTheRefusal) {
    EXPECT_EQ(Meet(RawServer::Reply(409, Refusal)), Failed());
    if (op.refusalText) {
        EXPECT_EQ(lastError, op.refusalText);
    }

    const std::string_view line = op.line;
    const size_t blank = line.find(' ');
    // A null body in the table means that the recorded one is taken as it is. The comparison then
    // still checks the request line, the headers and the length, but not the content.
    const std::string body = op.body ? op.body : session.http.requests.at(0).body;
    // For "POST v1/games" this gives "POST /api/v1/games HTTP/1.1". `std::size` of the literal
    // counts its closing zero, so one is taken off to skip just the seven characters of the
    // scheme.
    std::string expected = fmt::format("{} /api/{} HTTP/1.1\r\nHost: {}\r\n", line.substr(0, blank),
                                       line.substr(blank + 1), server.Url().substr(std::size("http://") - 1));
    if (op.token) {
        expected += fmt::format(
            "authorization: Bearer {}\r\ncache-control: no-cache\r\ncontent-type: application/json\r\n",
            op.token);
    }
    // A request without a body must not send a length header at all, not even one of zero.
    if (!body.empty()) {
        expected += fmt::format("Content-Length: {}\r\n", body.size());
    }
    // Compares the raw bytes, so the order and spelling of the headers count, and a second request
    // would fail the test too.
    EXPECT_THAT(server.Requests(), testing::ElementsAre(expected + "\r\n" + body));
    EXPECT_EQ(session.http.requests.at(0).timeoutSeconds, 10);
}

TEST_P(OperationsTest, FailsOnceWhenTheTransferFails) {
    // Several of these are 401 replies without the server's own "unauthorized" word, and they must
    // not cost the player the account. The cut-off reply promises 50 bytes and sends 2. The too
    // large one has 2 plus `MaxReplyBytes - 1` bytes, one more than the limit.
    const std::pair<const char*, std::string> answers[] = {
        {"500 without a body", RawServer::Reply(500, "")},
        {"502 with a page", RawServer::Reply(502, "<html>{Bad gateway}</html>")},
        // A network that asks for a password, in front of a server that still knows the account.
        {"401 with a sign-in page", RawServer::Reply(401, "<html>Sign in to this network</html>",
                                                     "WWW-Authenticate: Basic realm=\"guests\"\r\n")},
        {"401 without a body", RawServer::Reply(401, "")},
        {"401 with other words", RawServer::Reply(401, R"({"short":{"a":[1]},"errors":7})")},
        {"redirect", RawServer::Reply(307, "{}", "Location: " + server.Url() + "/elsewhere\r\n")},
        {"closed at once", ""},
        {"not HTTP", "\x01\x02 hello\r\n\r\n"},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n{}"},
        {"too large", RawServer::Reply(200, "{}" + std::string(CurlHttpClient::MaxReplyBytes - 1, ' '))},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Meet(answer), Failed());
    }
    // The redirect points back to this same server, so following it would add a request and break
    // the count.
    EXPECT_EQ(server.Requests().size(), std::size(answers));

    // With no answer at all, only the timeout can end the request, and a short one keeps the test
    // quick.
    session.http.timeoutSeconds = 0.02;
    EXPECT_EQ(Meet(std::nullopt), Failed());

    // Last, for the account whose token the server refuses is forgotten.
    session.http.timeoutSeconds.reset();
    // True only if the request carried the token of the account itself. "other" does not match,
    // and creating or getting a user sends no account token, so in those rows the same 401 must
    // leave the record alone.
    const bool carriesAccountsToken =
        op.token && *op.token && op.token == session.player.GetUserInfo().token.Token;
    EXPECT_EQ(Meet(RawServer::Reply(401, R"({"short":"unauthorized"})"), carriesAccountsToken), Failed());
    // The token was sent in headers throughout these failures, yet may not appear in the log. The
    // failures must not be logged as errors either.
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_EQ(log.Errors(), Heard());
}

TEST_P(OperationsTest, CopesWithASuccessThatCannotBeRead) {
    // The `s` suffix keeps the zero byte inside the fourth-from-last kind of text, which a plain
    // literal would end at. The cut-off object looks like a good reply until its end and carries a
    // token, so it shows whether a half-read body is applied or logged. The 100,000 brackets test
    // very deep nesting.
    for (const std::string& body :
         {""s, "null"s, "7"s, R"("text")"s, "<html>Sign in to this network</html>"s, "\xff\xfe\0{"s,
          R"({"token":{"Token":"secret"},"user":{"id":1)"s, std::string(100'000, '[')}) {
        // Cut to 50 characters, or the long run of brackets would flood the report of a failure.
        SCOPED_TRACE(body.substr(0, 50));
        EXPECT_EQ(Meet(RawServer::Reply(200, body)), OnGarbage(body));
    }
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_EQ(log.Errors(), Heard());
}

TEST_P(OperationsTest, CopesWithFieldsOfTheWrongType) {
    // A push reads nothing but its refusal, so for it the wrong type is that of the whole reply.
    const bool isPush = op.name == "UpdateUserInfo"sv || op.name == "Rename"sv;
    // A fraction, a whole number too large for 64 bits, an object and a boolean, each put where an
    // id or a token belongs.
    for (const std::string_view value : {"1.5", "99999999999999999999", R"({"a":[]})", "true"}) {
        // Doubled braces stand for single ones in the format, and `{0}` repeats the value. With
        // 1.5 the result is
        // {"id":1.5,"token":{"Token":1.5},"user":{"id":1.5},"open":[{"id":1.5}]}, and for a push
        // it is [1.5].
        const std::string body =
            isPush ? fmt::format("[{}]", value)
                   : fmt::format(
                         R"({{"id":{0},"token":{{"Token":{0}}},"user":{{"id":{0}}},"open":[{{"id":{0}}}]}})",
                         value);
        SCOPED_TRACE(body);
        // `Meet` also checks the record and the stored token, so a reply that is partly readable
        // may not leave any of its fields behind.
        EXPECT_EQ(Meet(RawServer::Reply(200, body)), OnGarbage(body));
    }
}

// The prefix is left empty, and each row's name ends the test name, so a failure points to its
// operation by name and not by index.
INSTANTIATE_TEST_SUITE_P(, OperationsTest, testing::ValuesIn(Operations),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace glintfall
