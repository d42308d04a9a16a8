#include "server/ServerDatabase.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace glintfall {
namespace {

constexpr int SchemaVersion = 4;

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

    -- One row: the last moment at which the server is known to have kept its games, for a turn still under way
    -- then was cut by the outage that followed; and the name by which it served the file, beside which its
    -- latest changes may wait in a -wal file.
    CREATE TABLE server (last_running_at INTEGER NOT NULL, served_as TEXT NOT NULL DEFAULT '');
    INSERT INTO server (last_running_at) VALUES (0);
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
    // ran, and gave every turn under way 10 minutes from its own start, whenever that came: so each such turn
    // counts as cut, and its player's held result counts when they are back.
    {R"(
    ALTER TABLE games ADD COLUMN creator_resumed_at INTEGER NOT NULL DEFAULT 0;
    ALTER TABLE games ADD COLUMN opponent_resumed_at INTEGER NOT NULL DEFAULT 0;
    DROP INDEX open_turns_of_creators;
    DROP INDEX open_turns_of_opponents;
    CREATE TABLE server (last_running_at INTEGER NOT NULL);
    INSERT INTO server VALUES (0);
    )",
     TurnIndexes},
    // The name by which the server last served the file.
    {"ALTER TABLE server ADD COLUMN served_as TEXT NOT NULL DEFAULT '';", ""},
};
static_assert(std::size(Upgrades) == SchemaVersion - 1);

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

/// The words for the host of what SQLite says while the server opens its file.
std::string OpeningFailure(const SQLite::Exception& error) {
    switch (error.getErrorCode()) {
        case SQLITE_NOTADB: return "it is not a database of this server";
        case SQLITE_BUSY:
            return fmt::format("another program has held its write lock for more than {} s",
                               std::chrono::duration<double>(ServerDatabase::BusyTime).count());
        default: return error.what();
    }
}

/// Has bytes: an empty file is a new database, and anything else must be one of this server.
bool HasContent(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) > 0 && !error;
}

/// Holds commits that have not been copied into the database file yet, perhaps its latest, and is not the
/// file by the name `ownLog`, as it is when the name only reaches the same folder another way.
bool HoldsCommitsApartFrom(const std::filesystem::path& log, const std::filesystem::path& ownLog) {
    std::error_code error;
    return HasContent(log) && !std::filesystem::equivalent(log, ownLog, error);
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

std::runtime_error DatabaseError(const std::filesystem::path& file, const SQLite::Exception& error) {
    return DatabaseError(file, OpeningFailure(error));
}

ServerDatabase::ServerDatabase(const std::filesystem::path& file, SqlAccess access) try
    : _database(file.string(), access == SqlAccess::Write ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE
                                                          : SQLite::OPEN_READWRITE) {
    sqlite3_busy_handler(_database.getHandle(), WaitForLock, this);
    // A file that cannot be written is opened for reading without a word, and the first read of a WAL
    // database would then make -wal and -shm files as read-only as it, which keep the server out even once
    // the file can be written.
    if (access == SqlAccess::Write && sqlite3_db_readonly(_database.getHandle(), "main") == 1) {
        throw DatabaseError(file, "it cannot be written");
    }
    _database.exec("PRAGMA cache_size = -32768");  // 32 MB: search and rank walk whole indexes.
    if (access == SqlAccess::Read) {
        // The writer keeps the file's tables up to date, and nothing else changes them.
        _database.exec("PRAGMA query_only = ON");
        return;
    }
    const int version = CheckVersion(file);
    if (_isNew) {
        // Made before the file takes the WAL mode, which writes its first page: until the tables are there,
        // a start that is cut leaves the file empty, and not as a database of nobody's.
        _database.exec("PRAGMA synchronous = OFF");  // An empty file has nothing to lose.
        Build(std::array{Schema, TurnIndexes}, SchemaVersion);
    } else if (version == SchemaVersion) {
        CheckServedName(file);
    }

    _database.exec("PRAGMA synchronous = NORMAL");
    _database.exec("PRAGMA journal_mode = WAL");
    _database.exec("PRAGMA journal_size_limit = " + std::to_string(WalSizeLimitBytes));
    sqlite3_wal_hook(_database.getHandle(), CheckpointAfterCommit, this);
    if (version < SchemaVersion) {
        _upgrade = DatabaseUpgrade{.from = version, .to = SchemaVersion};
    }
    for (int from = version; from < SchemaVersion; ++from) {
        Build(Upgrades[from - 1], from + 1);
    }
    NoteServedName();
} catch (const SQLite::Exception& error) {
    throw DatabaseError(file, error);
}

int ServerDatabase::CheckVersion(const std::filesystem::path& file) {
    // Also rolls back what a start that was cut as it made the tables left, which may empty the file.
    const bool hasTables = SelectNumber("SELECT count(*) FROM sqlite_schema") != 0;
    _isNew = !hasTables && !HasContent(file);
    if (_isNew) {
        return SchemaVersion;
    }
    const int version = SelectNumber("PRAGMA user_version").value_or(0);
    if (version < 1 || !HasTheTablesOfThisServer(_database)) {
        throw DatabaseError(file, "it is not a database of this server");
    }
    if (version > SchemaVersion) {
        throw DatabaseError(file, "it was made by a newer version of glintfall-server");
    }
    return version;
}

void ServerDatabase::CheckServedName(const std::filesystem::path& file) {
    const std::string servedAs = ServedName();
    if (!servedAs.empty() && HoldsCommitsApartFrom(servedAs + "-wal", LogOwnerName() + "-wal")) {
        throw DatabaseError(file, fmt::format("its server was last given it as {0} and did not stop, so its "
                                              "latest changes wait in {0}-wal: start the server on {0}",
                                              servedAs));
    }
}

void ServerDatabase::NoteServedName() {
    const std::string name = LogOwnerName();
    if (name.empty() || ServedName() == name) {
        return;
    }
    auto transaction = Begin();
    Execute("UPDATE server SET served_as = ?", name);
    transaction.commit();
    // Read by a start under another name, which finds the database file alone.
    sqlite3_wal_checkpoint_v2(_database.getHandle(), "main", SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
}

std::string ServerDatabase::ServedName() {
    SqlRows rows = Select("SELECT served_as FROM server");
    return rows.Next() ? rows.First().getString() : "";
}

std::string ServerDatabase::LogOwnerName() {
    // SQLite names the -wal file after the path to the file with its links followed: "" for ":memory:".
    return sqlite3_db_filename(_database.getHandle(), "main");
}

void ServerDatabase::CutBackTheLog() {
    if (HasGrown(_logPages)) {
        Checkpoint();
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

int ServerDatabase::WaitForLock(void* database, int attempts) {
    using namespace std::chrono_literals;
    // As SQLite's own waits: short at first, for the locks that a commit holds for moments.
    constexpr std::chrono::milliseconds Pauses[] = {1ms, 2ms, 5ms, 10ms, 15ms, 20ms, 25ms};
    const LockDeadline deadline = static_cast<const ServerDatabase*>(database)->_lockDeadline;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) {
        return 0;
    }
    const std::chrono::milliseconds pause = Pauses[std::min<std::size_t>(attempts, std::size(Pauses) - 1)];
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, pause));
    return 1;
}

int ServerDatabase::CheckpointAfterCommit(void* database, sqlite3*, const char*, int pages) {
    auto& self = *static_cast<ServerDatabase*>(database);
    self._logPages = pages;
    if (pages >= CheckpointPages) {
        self.Checkpoint();
    }
    return SQLITE_OK;
}

void ServerDatabase::Checkpoint() {
    // While a reader still uses the file the cut fails at once, and is tried again later: the size limit
    // alone would cut it only once two more writes came.
    sqlite3* const database = _database.getHandle();
    const LockDeadline deadline = std::exchange(_lockDeadline, std::chrono::steady_clock::now());
    int copied = 0;
    sqlite3_wal_checkpoint_v2(database, "main", SQLITE_CHECKPOINT_PASSIVE, &_logPages, &copied);
    if (copied == _logPages && HasGrown(_logPages) &&
        sqlite3_wal_checkpoint_v2(database, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
            SQLITE_OK) {
        _logPages = 0;
    }
    _lockDeadline = deadline;
}

}  // namespace glintfall
