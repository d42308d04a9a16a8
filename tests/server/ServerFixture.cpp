#include "ServerFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <httplib.h>

#include "base/JsonWriter.h"

namespace glintfall {

Json WireReply::Ok() const {
    if (status != 200) {
        throw std::runtime_error(fmt::format("The server answered {} {}", status, body));
    }
    return Json::Parse(body, "the reply");
}

std::string WireReply::Outcome() const {
    return status == 200 ? "200"
                         : fmt::format("{} {}", status, Json::Parse(body, "the reply")["short"].AsString());
}

std::string WireProfile::Body() const {
    return JsonObject()
        .Add("avatar", 3)
        .Add("coins", coins)
        .Add("currentLevel", 7)
        .Add("extraData", R"([{"challenges":"[{\"done\":true}]"}])")
        .Add("levelData", levelData)
        .Add("username", username)
        .Add("facebookId", facebookId)
        .Add("fbImageUrl", facebookId.empty() ? "" : "picture.png")
        .Add("fbName", facebookId.empty() ? "" : "First Last")
        .Text();
}

ServerFixture::ServerFixture() {
    Restart();
}

ServerFixture::~ServerFixture() = default;

void ServerFixture::Restart(TimeSpan downFor, const std::function<void()>& whileDown) {
    const DateTime now = server ? server->Now() + downFor : VirtualClock::DefaultStart();
    _client.reset();
    server.reset();
    if (whileDown) {
        whileDown();
    }
    // On a free port: another socket on the machine may have taken the one given up.
    server.emplace(databaseFile, 0, now);
    _client = std::make_unique<httplib::Client>(server->Url());
    _client->set_keep_alive(true);
    _client->set_tcp_nodelay(true);
    _client->set_url_encode(false);
    _client->set_read_timeout(std::chrono::minutes(1));
}

WireReply ServerFixture::Send(const User& user, const std::string& method, const std::string& path,
                              const std::string& body) {
    httplib::Request request;
    request.method = method;
    request.path = "/api/" + path;
    request.headers = {{"authorization", "Bearer " + user.token}, {"content-type", "application/json"}};
    request.body = body;
    const httplib::Result result = _client->send(request);
    if (!result) {
        throw std::runtime_error(fmt::format("{} {}: {}", method, path, to_string(result.error())));
    }
    return {result->status, result->body};
}

ServerFixture::User ServerFixture::CreateUser(const std::string& name, const std::string& facebookId) {
    const Json reply = Post({}, "v2/auth/createUser").Ok();
    const User user{reply["user"]["id"].AsInt(), reply["token"]["Token"].AsString()};
    if (!name.empty()) {
        Push(user, {.username = name, .facebookId = facebookId}).Ok();
    }
    return user;
}

WireReply ServerFixture::ChangeUser(const User& caller, const User& kept, const User& givenUp,
                                    const std::string& facebookId) {
    return Post(
        caller, "v2/changeUser",
        fmt::format(R"({{"changeTo":"{}","facebookId":"{}","fbImageUrl":"new.png","fbName":"New Name",)"
                    R"("invalidateUser":"{}"}})",
                    kept.id, facebookId, givenUp.id));
}

std::vector<std::string> ServerFixture::Search(const User& user, const std::string& text) {
    std::vector<std::string> names;
    for (const Json& hit : Post(user, "v1/search", JsonObject().Add("data", text).Text()).Ok().Items()) {
        names.push_back(hit["Username"].AsString());
    }
    return names;
}

std::vector<std::string> ServerFixture::Notifications(const User& user, int after) {
    std::vector<std::string> types;
    const Json reply = Get(user, fmt::format("v1/notifications?after={}", after)).Ok();
    for (const Json& notification : reply["notifications"].Items()) {
        types.push_back(notification["type"].AsString());
    }
    return types;
}

int ServerFixture::OpenRequest(const User& sender, const User& receiver) {
    Ask(sender, receiver).Ok();
    return Ids(Get(receiver, "v1/friends/request").Ok()["open"]).back();
}

WireReply ServerFixture::Accept(const User& receiver, int request) {
    return Post(receiver, "v1/friends", fmt::format(R"({{"friendRequestId":"{}"}})", request));
}

WireReply ServerFixture::Start(const User& user, int game) {
    return Post(user, fmt::format("v1/games/{}/start", game));
}

WireReply ServerFixture::PostResult(const User& user, int game, int score) {
    return Post(user, fmt::format("v1/games/{}/result", game), fmt::format(R"({{"data":{}}})", score));
}

void ServerFixture::SetScore(const User& user, int score) {
    // As long as the server may hold the write lock for its own writes.
    constexpr int BusyMilliseconds = 5000;
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE, BusyMilliseconds)
        .exec(fmt::format("UPDATE accounts SET score = {0}, top_score = {0} WHERE id = {1}", score, user.id));
}

std::string ServerFixture::StoredRows() const {
    const SQLite::Database database(databaseFile.string());
    std::string text;
    SQLite::Statement tables(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (tables.executeStep()) {
        SQLite::Statement rows(database, "SELECT * FROM " + tables.getColumn(0).getString());
        while (rows.executeStep()) {
            for (int column = 0; column < rows.getColumnCount(); ++column) {
                text += rows.getColumn(column).getString() + "|";
            }
            text += "\n";
        }
    }
    return text;
}

std::string ServerFixture::FriendBody(const User& user) {
    return fmt::format(R"({{"friendId":"{}"}})", user.id);
}

std::vector<int> ServerFixture::Ids(const Json& list) {
    if (!list.IsArray()) {
        list.Fail("expected an array");
    }
    std::vector<int> ids;
    for (const Json& item : list.Items()) {
        ids.push_back(item["id"].AsInt());
    }
    return ids;
}

}  // namespace glintfall
