/*
 * Counts the rows of the accounts table over a read-only connection, which waits up to five
 * seconds for a lock.
 */
#include "support/server/AccountCount.h"

#include <SQLiteCpp/Database.h>

namespace glintfall {

int CountAccounts(const std::filesystem::path& database) {
    constexpr int BusyMilliseconds = 5000;
    SQLite::Database reader(database.string(), SQLite::OPEN_READONLY, BusyMilliseconds);
    return reader.execAndGet("SELECT COUNT(*) FROM accounts").getInt();
}

}  // namespace glintfall
