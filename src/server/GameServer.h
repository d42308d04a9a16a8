// The game server, serving over HTTP on threads of its own for as long as this object lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "base/DateTime.h"
#include "server/DatabaseLock.h"
#include "server/ServerApi.h"

namespace glintfall {

class HttpListener;

class GameServer {
public:
    struct Options {
        /// Made if it is missing, and served by one server at a time. ":memory:" keeps nothing.
        std::filesystem::path database;
        std::string bindAddress = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// Required. Called from the server's threads.
        std::function<DateTime()> utcNow;
        /// Decides which levels are dealt. Tokens never depend on it.
        std::uint64_t seed = 1;
    };

    /// Listens first, then locks and opens the database, and takes requests as soon as it returns. Throws if
    /// the port or the database cannot be had, or while another server serves the database; a port that
    /// cannot be had leaves the database as it was.
    explicit GameServer(const Options& options);
    /// Answers the requests under way first, and looks at the games once more. Returns within milliseconds,
    /// also while clients are connected, unless one is slow to take its reply: that one is cut 2 s after the
    /// last request under way is answered.
    ~GameServer();

    int Port() const;
    /// The database file was missing or empty.
    bool MadeNewDatabase() const { return _api.MadeNewDatabase(); }
    /// Set when the database was of an earlier version, which is now up to date.
    std::optional<DatabaseUpgrade> UpgradedDatabase() const { return _api.UpgradedDatabase(); }
    /// "http://127.0.0.1:3030", to which a client appends "/api/".
    std::string Url() const;

private:
    std::string _address;
    std::unique_ptr<HttpListener> _listener;
    /// Before the API, so that it is taken before SQLite opens the file and dropped only once SQLite has
    /// closed it: closing its descriptor while SQLite holds the file would drop SQLite's own locks.
    DatabaseLock _lock;
    ServerApi _api;
    /// Keeps the games up to date between requests.
    std::jthread _housekeeping;
};

}  // namespace glintfall
