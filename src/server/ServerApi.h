// The whole game server but for its sockets: a request goes in, a reply comes out.
#pragma once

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
    /// `utcNow` is called here, for the time of the start, and from the threads that call `Handle`. The seed
    /// decides which levels are dealt; tokens never depend on it. Throws if the database cannot be opened.
    ServerApi(const std::filesystem::path& database, std::function<DateTime()> utcNow, std::uint64_t seed);
    ~ServerApi();

    /// The database file was missing or empty.
    bool MadeNewDatabase() const;
    /// Set when the database was of an earlier version, which is now up to date.
    std::optional<DatabaseUpgrade> UpgradedDatabase() const;

    /// Thread-safe, and answers whatever it is given. A request takes effect as a whole or not at all.
    ApiReply Handle(const ApiRequest& request);

private:
    struct State;

    std::string Answer(const ApiRequest& request);

    std::unique_ptr<State> _state;
    std::function<DateTime()> _utcNow;
    FailureReport _failures;
};

}  // namespace glintfall
