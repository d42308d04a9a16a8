#include "server/ServerDatabase.h"

#include <stdexcept>

namespace glintfall {
namespace {

constexpr int SchemaVersion = 1;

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
        opponent            INTEGER NOT NULL,  -- 0 until somebody joins
        opponent_state      INTEGER NOT NULL DEFAULT 0,
        opponent_score      INTEGER NOT NULL DEFAULT 0,
        opponent_started_at INTEGER NOT NULL DEFAULT 0,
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
)";

/// How long to wait for another program, such as a backup, that has the file locked.
constexpr int BusyTimeoutMilliseconds = 2000;

}  // namespace

ServerDatabase::ServerDatabase(const std::filesystem::path& file)
    : _database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BusyTimeoutMilliseconds) {
    const bool isEmpty = SelectNumber("SELECT count(*) FROM sqlite_schema") == 0;
    if (!isEmpty && SelectNumber("PRAGMA user_version") != SchemaVersion) {
        throw std::runtime_error(file.string() + " is not a database of this version of the server");
    }

    // An empty file has nothing to lose, and not waiting for the disk makes the first start quick.
    _database.exec(isEmpty ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    _database.exec("PRAGMA journal_mode = WAL");
    _database.exec("PRAGMA cache_size = -32768");  // 32 MB: search and rank walk whole indexes.
    if (isEmpty) {
        auto transaction = Begin();
        _database.exec(Schema);
        _database.exec("PRAGMA user_version = " + std::to_string(SchemaVersion));
        transaction.commit();
        _database.exec("PRAGMA synchronous = NORMAL");
    }
}

SQLite::Statement& ServerDatabase::Prepared(SqlText sql) {
    return _statements.try_emplace(sql.text, _database, sql.text).first->second;
}

}  // namespace glintfall
