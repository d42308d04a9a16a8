#include "server/GameServer.h"

#include <fmt/core.h>

#include "server/HttpListener.h"

namespace glintfall {

GameServer::GameServer(const Options& options)
    : _address(options.bindAddress),
      _listener(std::make_unique<HttpListener>(options.bindAddress, options.port)),
      _lock(options.database),
      _api(options.database, options.utcNow, options.seed) {
    _listener->Start(std::bind_front(&ServerApi::Handle, &_api));
}

GameServer::~GameServer() {
    // Its threads call the API, so they end first. The database is then closed before the lock is dropped.
    _listener.reset();
}

int GameServer::Port() const {
    return _listener->Port();
}

std::string GameServer::Url() const {
    const bool isIpv6 = _address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + _address + "]" : _address, Port());
}

}  // namespace glintfall
