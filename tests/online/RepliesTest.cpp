#include <gmock/gmock.h>

#include "online/ServerReply.h"
#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/online/RawServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using Text = const std::string&;

class RepliesTest : public testing::Test {
protected:
    RepliesTest() {
        s.player.GetUserInfo().token.Token = "secret";
        s.User().id = 7;
    }

    void Serve(std::string_view body) { server.AnswerWith(RawServer::Reply(200, body)); }

    template <class T>
    void CountOf(Event<const std::vector<T>&>& event) {
        event.Subscribe(s, [this](const auto& list) { s.heard.push_back(std::to_string(list.size())); });
    }

    LogCapture log;
    RawServer server;
    OnlineFixture s{server.Url()};
};

TEST_F(RepliesTest, OnlyAContainerUnderErrorsIsARefusal) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"errors":["first","second"]})", "first"},
        {R"({"errors":[404]})", "404"},
        {R"({"errors":[{"a":1}]})", R"({"a":1})"},
        {R"({"errors":{"name":"taken"}})", R"("name": "taken")"},
        {R"({"errors":[]})", ""},
        {R"({"errors":"plain"})", ""},
        {R"(["errors"])", ""},
    };
    for (const auto& [body, errors] : cases) {
        EXPECT_EQ(GetValueFromJsonResponce(body, "errors"), errors) << body;
    }

    Serve(R"({"errors":["refused"]})");
    const Callback<Text> onError = {s, [this](Text error) { s.heard.push_back(error); }};
    s.network.GetUserError.Subscribe(onError);
    s.network.UpdateUserInfo(s.player.GetUserInfo(), s.Note<Text, int>("ok"), onError);
    s.network.RequestOnGameToOpponent(4, s.Note<const RandomOpponentGameData&>("ok"), onError);
    s.network.GetUser();
    EXPECT_THAT(s.Outcomes(), ElementsAre("refused", "refused", "refused"));
}

TEST_F(RepliesTest, EachListHasItsOwnRuleForABadElement) {
    CountOf(s.network.OnGetOpponents);
    CountOf(s.network.MultiplayerHistotyLoaded);
    CountOf(s.network.OnLoadedSearchUserData);
    CountOf(s.network.LoadedTopList);
    s.Listen(s.network.LoadTopListError, "top list failed");

    for (const char* third : {"null", "3", R"({"id":"3","ID":"3"})"}) {
        Serve(fmt::format(R"([{{"id":1}},{{"id":2}},{},{{"id":4}}])", third));
        s.network.GetOpponents();
        s.network.LoadMultiplayerHistory(NetworkController::AllGames);
        s.network.GetFoundFriendsList("a");
        s.network.LoadTopList("Novice");
        EXPECT_THAT(s.Outcomes(), ElementsAre("2", "0", "0", "top list failed", "2")) << third;
    }
}

TEST_F(RepliesTest, AnUnreadableFriendIsSkipped) {
    const auto friendWith = [](int id, const char* levelData) {
        return JsonObject()
            .Add("id", id)
            .Add("avatar", 0)
            .Add("currentLevel", 1)
            .Add("score", 0)
            .Add("extraData", "")
            .Add("levelData", levelData);
    };
    Serve(JsonArray()
              .Add(friendWith(1, ""))
              .Add(friendWith(2, "[{"))
              .Add(nullptr)
              .Add(friendWith(3, "[]"))
              .Text());
    s.network.GetFriendList(s.Note<const NetworkController::Friends&>("ok"), s.Note<Text>("failed"));

    EXPECT_THAT(s.Outcomes(), ElementsAre("ok"));
    EXPECT_THAT(s.player.FriendsData().value(),
                ElementsAre(testing::Field(&FriendData::id, 1), testing::Field(&FriendData::id, 3)));
}

TEST_F(RepliesTest, AnAccountIsNotTakenWithATokenThatCouldForgeAHeader) {
    s.player.GetUserInfo().token = {};
    for (const char* token : {"", "a\r\nx-admin: 1"}) {
        Serve(JsonObject()
                  .Add("token", JsonObject().Add("Token", token))
                  .Add("user", JsonObject().Add("id", 1))
                  .Text());
        s.LogIn();
        EXPECT_THAT(s.Outcomes(), ElementsAre("login failed"));
        EXPECT_EQ(s.globals.GlintfallToken(), "");
    }
}

TEST_F(RepliesTest, TheProbeCountsAnyAnswerAsReachable) {
    const auto probe = [this] {
        s.network.CheckForInternetConnection(
            {s, [this](bool up) { s.heard.emplace_back(up ? "up" : "down"); }});
        return s.Outcomes();
    };
    server.AnswerWith(RawServer::Reply(404, ""));
    EXPECT_THAT(probe(), ElementsAre("up"));
    server.AnswerWith("");
    EXPECT_THAT(probe(), ElementsAre("down"));

    EXPECT_THAT(s.http.Lines(), testing::Each("GET ping"));
    EXPECT_THAT(s.http.requests[0].headers, testing::IsEmpty());
}

TEST_F(RepliesTest, PollingNeverWaitsForTheServer) {
    server.AnswerWith(std::nullopt);
    s.network.CheckForInternetConnection(s.Note<bool>("checked"));
    s.http.curl.Poll();
    EXPECT_FALSE(s.http.curl.IsIdle());

    // The silent server takes one connection after the other, so the next can still be answered.
    while (server.Requests().empty()) {
        s.http.curl.Poll();
    }
    Serve("{}");
    s.network.DenyFriend(1, s.Note("denied"), s.Note<Text>("failed"));
    while (s.heard.empty()) {
        s.http.curl.Poll();
    }
    EXPECT_THAT(s.heard, ElementsAre("denied"));
}

TEST(ServerAddressTest, TakesAHostOrAnAddress) {
    EXPECT_EQ(ServerAddress::Remote("game.example.org").baseUrl, "http://game.example.org/api/");
    EXPECT_EQ(ServerAddress::Remote("game.example.org", true).baseUrl, "http://game.example.org:3030/api/");
    EXPECT_EQ(ServerAddress::Remote("HTTPS://Game.example.org/Eu/").baseUrl,
              "https://game.example.org/Eu/api/");
    EXPECT_EQ(ServerAddress::Remote("http://Game.example.org/").identity,
              ServerAddress::Remote("game.example.org").identity);
    EXPECT_NE(ServerAddress::Remote("https://example.org").identity,
              ServerAddress::Remote("http://example.org").identity);
}

TEST(ServerAddressTest, AnHttpAddressIsOneThatAConnectionCanUse) {
    const struct {
        const char* address;
        bool isHttp;
    } cases[] = {
        {"http://127.0.0.1:3030", true},
        {"HTTPS://Game.example.org/Eu/", true},
        {"http://[::1]:3030/", true},
        {"http://[::1]", true},
        {"http://[::ffff:192.168.0.10]:65535", true},
        {"http://[2001:DB8::A:1]:1/", true},
        {"https://glint-fall-2.example.org:3030/", true},
        {"http://localhost:3030//", true},
        {"http://game_1.local:3030", true},
        {"http://bücher.example.org", true},
        {"http://10.0.0.0/my-server/%7Eplayer/", true},
        {"game.example.org", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"https:///api/", false},
        // The port: decimal digits, 1 to 65535.
        {"http://:3030", false},
        {"http://example.org:", false},
        {"http://example.org:30x0", false},
        {"http://127.0.0.1:99999", false},
        {"http://127.0.0.1:0", false},
        {"http://127.0.0.1:4294970326", false},
        {"http://127.0.0.1:+3030", false},
        {"http://127.0.0.1:3030:3031", false},
        // A host name.
        {"http://game example.org", false},
        {" http://example.org", false},
        {"http://-game.example.org", false},
        {"http://game-.example.org", false},
        {"http://game..example.org", false},
        {"http://example.org.", false},
        {"http://user:Secret@example.org", false},
        {"http://example.org\\api", false},
        // An IPv4 address where the last label is a number.
        {"http://127.1", false},
        {"http://256.0.0.1", false},
        {"http://127.0.0.01", false},
        {"http://1.2.3.4.5", false},
        // An IPv6 address: in brackets, and nothing after them but a port.
        {"http://[::1", false},
        {"http://::1", false},
        {"http://[::1]x", false},
        {"http://[::1]:", false},
        {"http://[::1]]:3030", false},
        {"http://[1::2::3]", false},
        {"http://[::g]", false},
        {"http://[fe80::1%25eth0]", false},
        {"http://[]", false},
        // A path that "api/" can follow.
        {"http://example.org/?server=2", false},
        {"http://example.org?server=2", false},
        {"http://example.org/#top", false},
        {"http://example.org/my server/", false},
        {"http://example.org/100%/", false},
        {"http://example.org/%7g/", false},
        {"", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ServerAddress::IsHttpAddress(each.address), each.isHttp) << each.address;
    }
    using namespace std::string_view_literals;
    EXPECT_FALSE(ServerAddress::IsHttpAddress("http://[::1\0zone]"sv)) << "a zero byte inside the brackets";
}

}  // namespace
}  // namespace glintfall
