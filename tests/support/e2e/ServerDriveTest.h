// The fixture of the end-to-end tests in which the player is not alone: a real server outside the game, with
// other accounts that act through its API.
#pragma once

#include <optional>

#include "server/ServerApi.h"
#include "support/e2e/DriveTest.h"
#include "support/e2e/HostedServer.h"
#include "support/online/ServerFront.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {

class ServerDriveTest : public DriveTest {
protected:
    struct Account {
        int id = 0;
        std::string token;
    };

    ServerDriveTest();

    /// The account of the game under test, which is led to the map if it is not there yet.
    Account Me();
    Account AddPlayer(std::string_view name, int avatar = 0, std::string_view socialId = "");
    /// Stands in for the many games that lead to such a score.
    void SetScore(const Account& account, int score);

    /// `path` is below "/api/". A refusal ends the test.
    Json Send(const Account& account, std::string method, std::string_view path, std::string body = "{}");
    void Ask(const Account& sender, const Account& receiver);
    /// Accepts every request that the account has been sent.
    void AcceptAll(const Account& receiver);
    Account AddFriend(std::string_view name, int avatar = 0);
    /// Returns the id of the new game.
    int Challenge(const Account& creator, const Account& opponent);
    void PlayGame(const Account& account, int game, int result);
    std::vector<std::string> FriendsOf(const Account& account);
    /// The names of those whose requests wait for the account's answer.
    std::vector<std::string> RequestsTo(const Account& account);

    /// From here on the server program serves the database, as a host runs it, on the calendar of the game
    /// and of the other accounts. Before the game starts; `StopServer` and `RestartServer` do not apply to
    /// it.
    void ServeWithTheProgram();
    /// Moves the program's clock on by that much, ahead of the game's. After `ServeWithTheProgram`.
    void AdvanceServerClock(TimeSpan span);

    /// The game finds its server down; the other accounts can still act.
    void StopServer() {
        _front.Close();
        _server.reset();
    }
    /// At the game's address, on the same database.
    void RestartServer() {
        _server.emplace(_database);
        _front.PointAt(_server->Port());
    }

    // The list of the top popup.
    Node& List();
    /// The first text of each row, from the top.
    std::vector<std::string> Rows();
    /// Drags it down by that many units, and lets go.
    void PullList(float distance);

private:
    TemporaryFolder _serverFolder;
    std::filesystem::path _database = _serverFolder.Path() / "server.db";
    std::optional<LoopbackServer> _server{_database};
    ServerFront _front{_server->Port()};
    std::optional<HostedServer> _program;
    std::filesystem::path _clockOffset = _serverFolder.Path() / "clock offset";
    std::int64_t _offsetSeconds = 0;
    /// A second way into the same database, without a socket.
    ServerApi _api{_database, [] { return VirtualClock::DefaultStart(); }, 1};
};

}  // namespace glintfall
