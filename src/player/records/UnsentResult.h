// A versus result that has not reached the server yet, kept in the settings store to be posted again.
#pragma once

#include <string>

#include "player/records/Record.h"

namespace glintfall {

/// Belongs to the account it was played on, on the server it was played on, and goes to no other.
struct UnsentResult {
    /// The identity of the server.
    std::string server;
    int userId = 0;
    int gameId = 0;
    /// The moves or seconds the player needed.
    int points = 0;

    GLINTFALL_RECORD(server, userId, gameId, points)

    bool operator==(const UnsentResult&) const = default;
};

}  // namespace glintfall
