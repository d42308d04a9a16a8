// A real game server on a free loopback port, with a calendar that moves only when told to.
#pragma once

#include <atomic>
#include <filesystem>

#include "base/VirtualClock.h"
#include "server/GameServer.h"

namespace glintfall {

class LoopbackServer {
public:
    /// Starts at `now`; a restart on the same database goes on from the time at which the last one stopped.
    explicit LoopbackServer(const std::filesystem::path& database = ":memory:", int port = 0,
                            DateTime now = VirtualClock::DefaultStart())
        : _now(now),
          _server({.database = database, .port = port, .utcNow = [this] { return _now.load(); }}) {}

    int Port() const { return _server.Port(); }
    std::string Url() const { return _server.Url(); }
    DateTime Now() const { return _now.load(); }
    void Jump(TimeSpan span) { _now = _now.load() + span; }

private:
    std::atomic<DateTime> _now;
    GameServer _server;
};

}  // namespace glintfall
