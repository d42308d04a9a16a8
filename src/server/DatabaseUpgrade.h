// What a server tells its host when it brings a database of an earlier version up to date.
#pragma once

namespace glintfall {

/// Versions of the database's tables.
struct DatabaseUpgrade {
    int from = 0;
    int to = 0;
};

}  // namespace glintfall
