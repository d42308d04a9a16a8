// The game server, serving over HTTP on threads of its own for as long as this object lives.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "server/ServerApi.h"

namespace glintfall {

class HttpListener;

class GameServer {
public:
    struct Options {
        /// Made if it is missing. ":memory:" keeps nothing.
        std::filesystem::path database;
        std::string bindAddress = "127.0.0.1";
        /// 0 takes a free one.
        int port = 0;
        /// Required. Called from the server's threads.
        std::function<DateTime()> utcNow;
        /// Decides which levels are dealt. Tokens never depend on it.
        std::uint64_t seed = 1;
    };

    /// Takes requests as soon as it returns. Throws if the database or the port cannot be had.
    explicit GameServer(const Options& options);
    /// Returns within milliseconds, also while clients are connected.
    ~GameServer();

    int Port() const;
    /// The database file was missing or empty.
    bool MadeNewDatabase() const { return _api.MadeNewDatabase(); }
    /// "http://127.0.0.1:3030", to which a client appends "/api/".
    std::string Url() const;

private:
    std::string _address;
    ServerApi _api;
    std::unique_ptr<HttpListener> _listener;
};

}  // namespace glintfall
