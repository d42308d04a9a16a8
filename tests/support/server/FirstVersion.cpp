/*
 * Drops the indexes, table and columns that came after the first version, then marks the file as
 * version 1.
 */
#include "support/server/FirstVersion.h"

#include <SQLiteCpp/Database.h>

namespace glintfall {

void TakeBackToTheFirstVersion(const std::filesystem::path& database) {
    // The indexes go first, because SQLite refuses to drop a column that an index still uses.
    SQLite::Database(database.string(), SQLite::OPEN_READWRITE)
        .exec(
            "DROP INDEX open_turns_of_creators; DROP INDEX open_turns_of_opponents; "
            "DROP INDEX awaited_creators; DROP INDEX awaited_opponents; DROP TABLE server; "
            "ALTER TABLE games DROP COLUMN creator_resumed_at; "
            "ALTER TABLE games DROP COLUMN opponent_resumed_at; "
            "ALTER TABLE games DROP COLUMN creator_joined_at; "
            "ALTER TABLE games DROP COLUMN opponent_joined_at; PRAGMA user_version = 1");
}

}  // namespace glintfall
