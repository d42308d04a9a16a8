#include "server/GameServer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <fmt/core.h>

#include "server/HttpListener.h"

namespace glintfall {
namespace {

/// A turn that ends is closed within this, whether or not a request comes.
constexpr std::chrono::seconds HousekeepingInterval{1};

}  // namespace

GameServer::GameServer(const Options& options)
    : _address(options.bindAddress),
      _listener(std::make_unique<HttpListener>(options.bindAddress, options.port)),
      _lock(options.database),
      _api(options.database, options.utcNow, options.seed) {
    _lock.Keep();
    _listener->Start(std::bind_front(&ServerApi::Handle, &_api));
    _housekeeping = std::jthread([this](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any stopped;
        std::unique_lock lock(mutex);
        while (
            !stopped.wait_for(lock, stop, HousekeepingInterval, [&stop] { return stop.stop_requested(); })) {
            _api.Housekeep();
        }
    });
}

GameServer::~GameServer() {
    // The threads that call the API end first, and the last look at the games is from this moment. The
    // database is then closed before the lock is dropped.
    _listener.reset();
    _housekeeping = {};
    _api.Housekeep();
}

int GameServer::Port() const {
    return _listener->Port();
}

std::string GameServer::Url() const {
    const bool isIpv6 = _address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + _address + "]" : _address, Port());
}

}  // namespace glintfall
