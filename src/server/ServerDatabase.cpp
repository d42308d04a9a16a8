#include "server/ServerDatabase.h"

#include <array>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace glintfall {
namespace {

constexpr int SchemaVersion = 3;

constexpr const char* Schema = R"(
    CREATE TABLE accounts (
        id            INTEGER PRIMARY KEY,
        name          TEXT NOT NULL DEFAULT '',
        name_key      TEXT UNIQUE,  -- the name in lower case; NULL once the account is retired
        avatar        INTEGER NOT NULL DEFAULT 0,
        coins         INTEGER NOT NULL DEFAULT 0,
        current_level INTEGER NOT NULL DEFAULT 1,
        social_id     TEXT UNIQUE,  -- NULL without a social account
        social_image  TEXT NOT NULL DEFAULT '',
        social_name   TEXT NOT NULL DEFAULT '',
        score         INTEGER NOT NULL DEFAULT 0,
        top_score     INTEGER NOT NULL DEFAULT 0,
        games_played  INTEGER NOT NULL DEFAULT 0,
        games_won     INTEGER NOT NULL DEFAULT 0,
        retired       INTEGER NOT NULL DEFAULT 0,
        created_at    INTEGER NOT NULL,
        pushed_at     INTEGER NOT NULL);
    CREATE INDEX accounts_by_score ON accounts (retired, score DESC, id);

    -- Apart from the accounts, so that lists of players need not read some 20 KB for each.
    CREATE TABLE progress (
        account    INTEGER PRIMARY KEY,
        extra_data TEXT NOT NULL,
        level_data TEXT NOT NULL);

    -- One for each device that plays on an account.
    CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        account    INTEGER NOT NULL,
        push_token TEXT NOT NULL DEFAULT '') WITHOUT ROWID;
    CREATE INDEX sessions_by_account ON sessions (account);

    -- A friendship is two rows, one from each side.
    CREATE TABLE friends (
        account INTEGER NOT NULL,
        friend  INTEGER NOT NULL,
        PRIMARY KEY (account, friend)) WITHOUT ROWID;

    -- AUTOINCREMENT, so that the id on a stale screen never names a later request.
    CREATE TABLE friend_requests (
        id       INTEGER PRIMARY KEY AUTOINCREMENT,
        sender   INTEGER NOT NULL,
        receiver INTEGER NOT NULL,
        UNIQUE (receiver, sender));

    CREATE TABLE games (
        id                  INTEGER PRIMARY KEY,
        creator             INTEGER NOT NULL,
        creator_state       INTEGER NOT NULL DEFAULT 0,
        creator_score       INTEGER NOT NULL DEFAULT 0,
        creator_started_at  INTEGER NOT NULL DEFAULT 0,
        creator_joined_at   INTEGER NOT NULL DEFAULT 0,
        opponent            INTEGER NOT NULL,  -- 0 until somebody joins
        opponent_state      INTEGER NOT NULL DEFAULT 0,
        opponent_score      INTEGER NOT NULL DEFAULT 0,
        opponent_started_at INTEGER NOT NULL DEFAULT 0,
        opponent_joined_at  INTEGER NOT NULL DEFAULT 0,  -- stays 0 for a challenged friend, who only starts
        -- 0 unless an outage cut the seat's turn; then -1 until its player is heard from again, and after that
        -- the moment they were, from which the turn runs anew.
        creator_resumed_at  INTEGER NOT NULL DEFAULT 0,
        opponent_resumed_at INTEGER NOT NULL DEFAULT 0,
        tier                INTEGER NOT NULL,
        timed               INTEGER NOT NULL,
        map                 INTEGER NOT NULL,
        challenge           INTEGER NOT NULL,
        completed           INTEGER NOT NULL DEFAULT 0,
        aborted             INTEGER NOT NULL DEFAULT 0,
        winner              INTEGER NOT NULL DEFAULT 0,
        created_at          INTEGER NOT NULL,
        updated_at          INTEGER NOT NULL);
    CREATE INDEX games_by_creator ON games (creator);
    CREATE INDEX games_by_opponent ON games (opponent, completed);
    CREATE INDEX open_games_by_age ON games (created_at) WHERE completed = 0;

    CREATE TABLE notifications (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL,
        type    TEXT NOT NULL);
    CREATE INDEX notifications_by_account ON notifications (account);

    -- One row: the last moment at which the server is known to have kept its games. A turn still under way
    -- then was cut by the outage that followed.
    CREATE TABLE server (last_running_at INTEGER NOT NULL);
    INSERT INTO server VALUES (0);
)";

/// What the housekeeping before every request reads, and what finds the turns that wait for their players.
constexpr const char* TurnIndexes = R"(
    CREATE INDEX open_turns_of_creators
        ON games (max(creator_joined_at, creator_started_at, creator_resumed_at))
        WHERE completed = 0 AND creator_state IN (1, 2) AND creator_resumed_at >= 0;
    CREATE INDEX open_turns_of_opponents
        ON games (max(opponent_joined_at, opponent_started_at, opponent_resumed_at))
        WHERE completed = 0 AND opponent_state IN (1, 2) AND opponent_resumed_at >= 0;
    CREATE INDEX awaited_creators ON games (creator) WHERE completed = 0 AND creator_resumed_at = -1;
    CREATE INDEX awaited_opponents ON games (opponent) WHERE completed = 0 AND opponent_resumed_at = -1;
)";

/// Each takes a database of the version before to the next: the first from version 1 to version 2.
constexpr std::array<const char*, 2> Upgrades[] = {
    // The times at which the seats joined, from which a turn that is left runs out. The creator joined when
    // the game was made. A random opponent joined with the last change while neither seat has started, and
    // otherwise some time after the game was made.
    {R"(
    ALTER TABLE games ADD COLUMN creator_joined_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE games ADD COLUMN opponent_joined_at INTEGER NOT NULL DEFAULT 0;
    UPDATE games SET creator_joined_at = created_at WHERE completed = 0;
    UPDATE games SET opponent_joined_at = iif(creator_state = 1 AND opponent_state = 1, updated_at, created_at)
        WHERE completed = 0 AND opponent != 0 AND NOT challenge;
    CREATE INDEX open_turns_of_creators ON games (max(creator_joined_at, creator_started_at))
        WHERE completed = 0 AND creator_state IN (1, 2);
    CREATE INDEX open_turns_of_opponents ON games (max(opponent_joined_at, opponent_started_at))
        WHERE completed = 0 AND opponent_state IN (1, 2);
    )",
     ""},
    // The turns that an outage cut, which wait for their players. The server before did not say when it last
    // ran, so the latest time that it stored stands in: a turn under way after it counts as cut.
    {R"(
    ALTER TABLE games ADD COLUMN creator_resumed_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE games ADD COLUMN opponent_resumed_at INTEGER NOT NULL DEFAULT 0;
    DROP INDEX open_turns_of_creators;
    DROP INDEX open_turns_of_opponents;
    CREATE TABLE server (last_running_at INTEGER NOT NULL);
    INSERT INTO server SELECT max(
        (SELECT coalesce(max(updated_at), 0) FROM games),
        (SELECT coalesce(max(max(created_at, pushed_at)), 0) FROM accounts));
    )",
     TurnIndexes},
};
static_assert(std::size(Upgrades) == SchemaVersion - 1);

/// How long to wait for another program, such as a backup, that has the file locked.
constexpr int BusyTimeoutMilliseconds = 2000;

/// What the -wal file is cut back to when a write starts it over, once it has all been copied into the
/// database. It grows past this only while a reader, such as a long copy, holds its pages back: the
/// checkpoints after commits copy it whenever it reaches some 4 MB.
constexpr int WalSizeLimitBytes = 5 * 1024 * 1024;
/// As SQLite's own checkpoints after commits.
constexpr int CheckpointPages = 1000;

/// Twice what the checkpoints after commits let gather: a reader held them back.
bool HasGrown(int logPages) {
    return logPages >= 2 * CheckpointPages;
}

/// SQLite's checkpoint, which waits for no reader, and a cut of the -wal file as soon as it has all been
/// copied after it grew: the size limit alone would cut it only once two more writes came. While a reader
/// still uses the file the cut fails at once, and is tried again later. Counts the pages left in `logPages`.
void Checkpoint(sqlite3* database, const char* name, int& logPages) {
    int copied = 0;
    sqlite3_wal_checkpoint_v2(database, name, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied);
    if (copied == logPages && HasGrown(logPages)) {
        sqlite3_busy_timeout(database, 0);
        if (sqlite3_wal_checkpoint_v2(database, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
            SQLITE_OK) {
            logPages = 0;
        }
        sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
    }
}

int CheckpointAfterCommit(void* logPages, sqlite3* database, const char* name, int pages) {
    int& left = *static_cast<int*>(logPages);
    left = pages;
    if (pages >= CheckpointPages) {
        Checkpoint(database, name, left);
    }
    return SQLITE_OK;
}

/// Every version of this server has these tables, which another program's database is unlikely to.
bool HasTheTablesOfThisServer(SQLite::Database& database) {
    return database
               .execAndGet(
                   "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('accounts', "
                   "'progress', 'sessions', 'friends', 'friend_requests', 'games', 'notifications')")
               .getInt() == 7;
}

}  // namespace

std::runtime_error DatabaseError(const std::filesystem::path& file, std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot open the database {}: {}", file.string(), reason));
}

ServerDatabase::ServerDatabase(const std::filesystem::path& file) try
    : _database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMilliseconds) {
    // A file that cannot be written is opened for reading without a word, and the first read of a WAL
    // database would then make -wal and -shm files as read-only as it, which keep the server out even once
    // the file can be written.
    if (sqlite3_db_readonly(_database.getHandle(), "main") == 1) {
        throw DatabaseError(file, "it cannot be written");
    }
    _isNew = SelectNumber("SELECT count(*) FROM sqlite_schema") == 0;
    const int version = _isNew ? SchemaVersion : SelectNumber("PRAGMA user_version").value_or(0);
    if (version < 1 || !(_isNew || HasTheTablesOfThisServer(_database))) {
        throw DatabaseError(file, "it is not a database of this server");
    }
    if (version > SchemaVersion) {
        throw DatabaseError(file, "it was made by a newer version of glintfall-server");
    }
    if (version < SchemaVersion) {
        _upgrade = DatabaseUpgrade{.from = version, .to = SchemaVersion};
    }

    // An empty file has nothing to lose, and not waiting for the disk makes the first start quick.
    _database.exec(_isNew ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    _database.exec("PRAGMA journal_mode = WAL");
    _database.exec("PRAGMA journal_size_limit = " + std::to_string(WalSizeLimitBytes));
    sqlite3_wal_hook(_database.getHandle(), CheckpointAfterCommit, &_logPages);
    _database.exec("PRAGMA cache_size = -32768");  // 32 MB: search and rank walk whole indexes.
    if (_isNew) {
        Build(std::array{Schema, TurnIndexes}, SchemaVersion);
        _database.exec("PRAGMA synchronous = NORMAL");
    }
    for (int from = version; from < SchemaVersion; ++from) {
        Build(Upgrades[from - 1], from + 1);
    }
} catch (const SQLite::Exception& error) {
    throw DatabaseError(file, error.what());
}

void ServerDatabase::CutBackTheLog() {
    if (HasGrown(_logPages)) {
        Checkpoint(_database.getHandle(), "main", _logPages);
    }
}

void ServerDatabase::Build(std::span<const char* const> statements, int version) {
    auto transaction = Begin();
    for (const char* each : statements) {
        _database.exec(each);
    }
    _database.exec("PRAGMA user_version = " + std::to_string(version));
    transaction.commit();
}

SQLite::Statement& ServerDatabase::Prepared(SqlText sql) {
    return _statements.try_emplace(sql.text, _database, sql.text).first->second;
}

}  // namespace glintfall
