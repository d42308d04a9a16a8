/*
 * Runs the game against a server and lets a test act for other players too. The game talks to the
 * URL of _front, while requests in another player's name go through Send() straight to _api with
 * that player's token. ServeWithTheProgram() puts the separate server program behind the same
 * front, on the same database file.
 */
#include "support/e2e/ServerDriveTest.h"

#include <ctime>

#include <SQLiteCpp/Database.h>

#include "base/JsonWriter.h"
#include "ui/RowList.h"

namespace glintfall {
namespace {

std::string IdBody(std::string_view key, int id) {
    // The id is sent as text, not as a number: 7 becomes "7".
    return JsonObject().Add(key, std::to_string(id)).Text();
}

// Searches depth first, the node itself before its children, and gives null if there is no text.
// Inactive children are skipped with all below them, but the node passed in is not checked for
// being active.
Text* FirstText(Node& node) {
    auto* text = dynamic_cast<Text*>(&node);
    for (Node& child : node.Children()) {
        if (!text && child.IsActive()) {
            text = FirstText(child);
        }
    }
    return text;
}

}  // namespace

ServerDriveTest::ServerDriveTest() {
    options.server = _front.Url();
}

void ServerDriveTest::ServeWithTheProgram() {
    _server.reset();
    // The program's clock is the system's, moved by the whole seconds in this file.
    _offsetSeconds = 0;
    // The offset is the test's start minus the system's time: with a start at 5000 and the system
    // at 6000 it is -1000.
    AdvanceServerClock(
        TimeSpan::FromSeconds(VirtualClock::DefaultStart().UnixSeconds() - std::time(nullptr)));
    // The offset file must be written by now, as the program gets its path. Port 0 lets the system
    // choose, so the real port is known only after the constructor returns.
    _program.emplace(_database, 0, std::vector<std::string>{"--clock-offset-file", _clockOffset.string()});
    _front.PointAt(_program->Port());
}

void ServerDriveTest::AdvanceServerClock(TimeSpan span) {
    // Spans add up and the file holds the whole sum: after -1000, another 60 seconds write -940.
    _offsetSeconds += span.TotalSeconds();
    if (!WriteFile(_clockOffset, std::to_string(_offsetSeconds))) {
        throw std::runtime_error("Cannot write " + _clockOffset.string());
    }
}

ServerDriveTest::Account ServerDriveTest::Me() {
    // The id and token are read only after the login that leads to the map.
    GoToMap();
    const UserInfo& info = GetPlayer().GetUserInfo();
    return {info.user.id, info.token.Token};
}

ServerDriveTest::Account ServerDriveTest::AddPlayer(std::string_view name, int avatar,
                                                    std::string_view socialId) {
    // The empty account sends no token; the reply brings the one used from here on.
    const Json created = Send({}, "POST", "v2/auth/createUser");
    Account account = {created["user"]["id"].AsInt(), created["token"]["Token"].AsString()};
    const UserData user = UserData::CreateFromJSON(created["user"], Game().App().globals);
    // Coins, level and level data repeat what the server has just created, so that the update
    // leaves them at their starting values.
    Send(account, "POST", "v2/auth/updateUser",
         JsonObject()
             .Add("username", name)
             .Add("avatar", avatar)
             .Add("coins", user.coins)
             .Add("currentLevel", user.currentLevel)
             .Add("extraData", user.ConvertExtraDataArrayToString())
             .Add("levelData", user.ConvertLevelDataArrayToString())
             .Add("facebookId", socialId)
             .Add("fbImageUrl", "")
             .Add("fbName", "")
             .Text());
    return account;
}

void ServerDriveTest::SetScore(const Account& account, int score) {
    // Another connection may have the database locked; SQLite then retries for up to five seconds
    // before it fails. The top score is set as well, even if it was higher.
    constexpr int BusyMilliseconds = 5000;
    SQLite::Database(_database.string(), SQLite::OPEN_READWRITE, BusyMilliseconds)
        .exec(fmt::format("UPDATE accounts SET score = {0}, top_score = {0} WHERE id = {1}", score,
                          account.id));
}

Json ServerDriveTest::Send(const Account& account, std::string method, std::string_view path,
                           std::string body) {
    const ApiReply reply = _api.Handle({.method = std::move(method),
                                        .path = fmt::format("/api/{}", path),
                                        .authorization = "Bearer " + account.token,
                                        .body = std::move(body)});
    // Parsed before the status is checked, since the failure is reported through the parsed
    // answer; an error's body must therefore be JSON too.
    Json answer = Json::Parse(reply.body, std::string(path));
    if (reply.status != ApiStatus::Ok) {
        answer.Fail(reply.body);
    }
    return answer;
}

void ServerDriveTest::Ask(const Account& sender, const Account& receiver) {
    Send(sender, "POST", "v1/friends/request", IdBody("friendId", receiver.id));
}

void ServerDriveTest::AcceptAll(const Account& receiver) {
    for (const Json& request : Send(receiver, "GET", "v1/friends/request")["open"].Items()) {
        // This takes the id of the request, not that of the player who sent it.
        Send(receiver, "POST", "v1/friends", IdBody("friendRequestId", request["id"].AsInt()));
    }
}

ServerDriveTest::Account ServerDriveTest::AddFriend(std::string_view name, int avatar) {
    const Account me = Me();
    Account other = AddPlayer(name, avatar);
    Ask(me, other);
    // The new account has just the one request open, so accepting all of them accepts ours.
    AcceptAll(other);
    return other;
}

int ServerDriveTest::Challenge(const Account& creator, const Account& opponent) {
    return Send(creator, "POST", "v1/games", IdBody("friendId", opponent.id))["id"].AsInt();
}

void ServerDriveTest::PlayGame(const Account& account, int game, int result) {
    // The game is started for this account before its result is sent.
    Send(account, "POST", fmt::format("v1/games/{}/start", game));
    Send(account, "POST", fmt::format("v1/games/{}/result", game), JsonObject().Add("data", result).Text());
}

std::vector<std::string> ServerDriveTest::FriendsOf(const Account& account) {
    std::vector<std::string> names;
    for (const Json& user : Send(account, "GET", "v2/friends/").Items()) {
        names.push_back(user["username"].AsString());
    }
    return names;
}

std::vector<std::string> ServerDriveTest::RequestsTo(const Account& account) {
    std::vector<std::string> names;
    for (const Json& request : Send(account, "GET", "v1/friends/request")["open"].Items()) {
        names.push_back(request["requester"]["username"].AsString());
    }
    return names;
}

Node& ServerDriveTest::List() {
    // A popup with a node named "list" must be open, here and for Rows() and PullList().
    return Game().App().navigation.GetCurrentPopup()->GetNode().Bind("list");
}

std::vector<std::string> ServerDriveTest::Rows() {
    std::vector<std::string> texts;
    for (Node& row : List().Bind("content").Children()) {
        // FirstText() gives null for a row without a visible text, so every row needs one.
        texts.push_back(FirstText(row)->GetText());
    }
    return texts;
}

// Drags from near one end of the list, at 0.9 of its height, towards lower y. With a distance of
// 200 the pointer moves 20 world units in each of ten steps, and a frame runs after each, so the
// list sees a gradual drag and not one jump.
void ServerDriveTest::PullList(float distance) {
    constexpr int Steps = 10;
    Scene& scene = Game().GetScene();
    const Vec2 start = List().WorldRect().At({0.5f, 0.9f});
    const Vec2 end = start - Vec2{0, distance};
    scene.PointerDown(scene.ToScreen(start));
    for (int step = 1; step <= Steps; ++step) {
        scene.PointerMove(scene.ToScreen(Lerp(start, end, static_cast<float>(step) / Steps)));
        Game().RunFrames(1);
    }
    scene.PointerUp(scene.ToScreen(end));
}

}  // namespace glintfall
