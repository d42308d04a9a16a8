/*
 * Picks the server address once, at construction: the host's option wins over the settings, and
 * only without both is a GameServer started in this process. That server reads the time from an
 * atomic, which ShareTime refreshes.
 */
#include "app/ServerInUse.h"

#include "base/Clock.h"
#include "server/GameServer.h"

namespace glintfall {

ServerInUse::ServerInUse(const Host& host, const ServiceSettings& settings)
    : _clock(host.clock), _utcNow(host.clock.UtcNow()) {
    if (!host.server.empty()) {
        _address = ServerAddress::Remote(host.server);
    } else if (settings.server) {
        _address = *settings.server;
    } else {
        // The callback reads `_utcNow`, which is declared before `_builtIn` and therefore outlives
        // the server.
        _builtIn =
            std::make_unique<GameServer>(GameServer::Options{.database = host.dataFolder / "server.db",
                                                             .utcNow = [this] { return _utcNow.load(); },
                                                             .seed = host.seed});
        _address = ServerAddress::BuiltIn(_builtIn->Port());
    }
}

// Defined here because unique_ptr needs the complete GameServer to delete it.
ServerInUse::~ServerInUse() = default;

void ServerInUse::ShareTime() {
    _utcNow = _clock.UtcNow();
}

}  // namespace glintfall
