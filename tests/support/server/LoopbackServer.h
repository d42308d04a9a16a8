// A real game server on a free loopback port, with a calendar that moves only when told to.
#pragma once

#include <atomic>
#include <filesystem>

#include "base/VirtualClock.h"
#include "server/GameServer.h"

namespace glintfall {

class LoopbackServer {
public:
    explicit LoopbackServer(const std::filesystem::path& database = ":memory:", int port = 0)
        : _server({.database = database, .port = port, .utcNow = [this] { return _now.load(); }}) {}

    int Port() const { return _server.Port(); }
    std::string Url() const { return _server.Url(); }
    void Jump(TimeSpan span) { _now = _now.load() + span; }

private:
    std::atomic<DateTime> _now = VirtualClock::DefaultStart();
    GameServer _server;
};

}  // namespace glintfall
