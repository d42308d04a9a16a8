// The whole game server but for its sockets: a request goes in, a reply comes out.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "server/ApiMessage.h"
#include "server/DatabaseUpgrade.h"
#include "server/FailureReport.h"

namespace glintfall {

class ServerApi {
public:
    /// `utcNow` is called from the threads that call `Handle` and `Housekeep`. The seed decides which levels
    /// are dealt; tokens never depend on it. Throws if the database cannot be opened.
    ServerApi(const std::filesystem::path& database, std::function<DateTime()> utcNow, std::uint64_t seed);
    ~ServerApi();

    /// The database file was missing or empty.
    bool MadeNewDatabase() const;
    /// Set when the database was of an earlier version, which is now up to date.
    std::optional<DatabaseUpgrade> UpgradedDatabase() const;

    /// Thread-safe, and answers whatever it is given. A request takes effect as a whole or not at all.
    ApiReply Handle(const ApiRequest& request);
    /// Closes the games that are over by now, also when no request comes, and notes that the server keeps
    /// them, so that a later start knows which turns an outage cut. Thread-safe. A failure is told to the
    /// host as a request's is, and the next call tries again.
    void Housekeep();

private:
    struct State;

    std::string Answer(const ApiRequest& request, std::chrono::steady_clock::time_point deadline);

    std::unique_ptr<State> _state;
    std::function<DateTime()> _utcNow;
    FailureReport _failures{"answer a request"};
    FailureReport _housekeepingFailures{"keep its games up to date"};
};

}  // namespace glintfall
