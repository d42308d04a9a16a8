// What the server knows of its own runs, for the turns that an outage cuts.
#pragma once

#include "server/ServerDatabase.h"

namespace glintfall {

class ServerRunTable {
public:
    explicit ServerRunTable(ServerDatabase& database) : _database(database) {}

    /// The last moment at which the server is known to have kept its games; 0 for a new database.
    ServerTime LastRunningAt() {
        SqlRows rows = _database.Select("SELECT last_running_at FROM server");
        return rows.Next() ? rows.First().getInt64() : 0;
    }
    void SetLastRunningAt(ServerTime at) { _database.Execute("UPDATE server SET last_running_at = ?", at); }

private:
    ServerDatabase& _database;
};

}  // namespace glintfall
