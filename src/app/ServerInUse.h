// The game server of this run: the one named by an option or the settings, or else one inside this process.
#pragma once

#include <atomic>
#include <memory>

#include "app/Host.h"
#include "base/DateTime.h"
#include "online/ServiceSettings.h"

namespace glintfall {

class GameServer;

class ServerInUse {
public:
    ServerInUse(const Host& host, const ServiceSettings& settings);
    ~ServerInUse();

    const ServerAddress& Address() const { return _address; }

    /// Once a frame. The built-in server's threads may not read the game's clock themselves.
    void ShareTime();

private:
    const Clock& _clock;
    std::atomic<DateTime> _utcNow;
    std::unique_ptr<GameServer> _builtIn;
    ServerAddress _address;
};

}  // namespace glintfall
