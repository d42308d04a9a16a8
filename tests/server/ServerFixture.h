// The server as its clients see it: over HTTP, with the bodies that the game sends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Json.h"
#include "support/server/LoopbackServer.h"

namespace httplib {
class Client;
}

namespace glintfall {

struct WireReply {
    int status = 0;
    std::string body;

    /// Throws, and so fails the test, unless the status is 200.
    Json Ok() const;
    /// "200", or the status and the code: "409 username_taken".
    std::string Outcome() const;
};

struct WireProfile {
    std::string username;
    std::string facebookId;
    int coins = 200;
    std::string levelData = "[]";

    std::string Body() const;
};

class ServerFixture : public testing::Test {
protected:
    struct User {
        int id = 0;
        std::string token;
    };

    ServerFixture();
    ~ServerFixture() override;

    /// `path` is below "/api/".
    WireReply Send(const User& user, const std::string& method, const std::string& path,
                   const std::string& body = "");
    WireReply Get(const User& user, const std::string& path) { return Send(user, "GET", path); }
    WireReply Post(const User& user, const std::string& path, const std::string& body = "{}") {
        return Send(user, "POST", path, body);
    }
    WireReply Delete(const User& user, const std::string& path) { return Send(user, "DELETE", path); }

    User CreateUser(const std::string& name = "", const std::string& facebookId = "");
    WireReply Push(const User& user, const WireProfile& profile) {
        return Post(user, "v2/auth/updateUser", profile.Body());
    }
    Json Profile(const User& user) { return Get(user, "v1/profile").Ok(); }
    WireReply ChangeUser(const User& caller, const User& kept, const User& givenUp,
                         const std::string& facebookId);
    std::vector<std::string> Search(const User& user, const std::string& text);
    std::vector<std::string> Notifications(const User& user, int after = 0);

    WireReply Ask(const User& sender, const User& receiver) {
        return Post(sender, "v1/friends/request", FriendBody(receiver));
    }
    /// Asks, and returns the id of the request.
    int OpenRequest(const User& sender, const User& receiver);
    WireReply Accept(const User& receiver, int request);
    void Befriend(const User& user, const User& other) { Accept(other, OpenRequest(user, other)).Ok(); }

    WireReply Challenge(const User& user, const User& other) {
        return Post(user, "v1/games", FriendBody(other));
    }
    int RandomGame(const User& user) { return Post(user, "v1/games").Ok()["id"].AsInt(); }
    WireReply Start(const User& user, int game);
    WireReply PostResult(const User& user, int game, int score);
    /// Stands in for the hundreds of games that lead to such a score.
    void SetScore(const User& user, int score);

    /// On the same database, with the clock that far on from where it stopped. The client follows it to its
    /// new port.
    void Restart(TimeSpan downFor = {}, const std::function<void()>& whileDown = {});
    /// Every row of every table, as text.
    std::string StoredRows() const;

    static std::string FriendBody(const User& user);
    static std::vector<int> Ids(const Json& list);

    const TemporaryFolder folder;
    const std::filesystem::path databaseFile = folder.Path() / "server.db";
    std::optional<LoopbackServer> server;

private:
    std::unique_ptr<httplib::Client> _client;
};

}  // namespace glintfall
