/*
 * Writes a small database file from one SQL script that holds both the schema and the rows. The
 * rows tell the story in the header, so their times and ids have to agree with the constants
 * there: account 1 is Amber, 2 is Basil, and the one game is 1. Compared with the present version,
 * which TakeBackToTheFirstVersion cuts down, the schema has no server table, no awaited_ indexes
 * and no resumed_at columns.
 */
#include "support/server/SecondVersion.h"

#include <SQLiteCpp/Database.h>

namespace glintfall {
namespace {

/// The tables as that version made them, and the rows that it left.
constexpr const char* Dump = R"(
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
    CREATE INDEX open_turns_of_creators ON games (max(creator_joined_at, creator_started_at))
        WHERE completed = 0 AND creator_state IN (1, 2);
    CREATE INDEX open_turns_of_opponents ON games (max(opponent_joined_at, opponent_started_at))
        WHERE completed = 0 AND opponent_state IN (1, 2);

    CREATE TABLE notifications (
        id      INTEGER PRIMARY KEY AUTOINCREMENT,
        account INTEGER NOT NULL,
        type    TEXT NOT NULL);
    CREATE INDEX notifications_by_account ON notifications (account);

    INSERT INTO accounts (id, name, name_key, score, created_at, pushed_at) VALUES
        (1, 'Amber', 'amber', 30, 1799913600, 1799999940),
        (2, 'Basil', 'basil', 30, 1799913600, 1800003750);
    INSERT INTO progress VALUES (1, '[{}]', '[]'), (2, '[{}]', '[]');
    -- The tokens hashed: "amber-kept-token" and "basil-kept-token".
    INSERT INTO sessions (token_hash, account) VALUES
        ('0811ec3bf7eba69f8830bf8c9445cda0c939654dbf0a7c1f78740ca15d535fe3', 1),
        ('f68f3bf09eb85af4de864d1397e260fd2c2012c296862c8b2cb8500fca78630f', 2);
    INSERT INTO games (id, creator, creator_state, creator_score, creator_started_at, creator_joined_at,
                       opponent, opponent_state, opponent_started_at, opponent_joined_at, tier, timed, map,
                       challenge, created_at, updated_at) VALUES
        (1, 2, 3, 40, 1799999940, 1799999940, 1, 2, 1800000000, 1799999970, 0, 0, 0, 0, 1799999940, 1800000000);
    PRAGMA user_version = 2;
)";

}  // namespace

// Times are in seconds around TurnStartedAt, 1800000000. Both accounts were made a day before it.
// Basil opened and started the game 60 seconds before, Amber joined 30 seconds before, and her
// start is the moment itself. Her state 2 in a game not completed puts the row in
// open_turns_of_opponents, under max(1799999970, 1800000000) = 1800000000, while Basil's state 3
// keeps it out of the creators' index.
void SecondVersion::MakeAt(const std::filesystem::path& database) {
    // The file must be new: the script creates its tables without IF NOT EXISTS, so on a database
    // that already has them it throws.
    SQLite::Database file(database.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // WAL mode is recorded in the file itself, so whoever opens it next finds it in that mode.
    // SQLite cannot switch to it inside a transaction, so it is set apart from the script.
    file.exec("PRAGMA journal_mode = WAL");
    // The latest time in the rows is Basil's push at 1800003750, which is 62.5 minutes after the
    // turn started and 30 seconds before LastServedAt. No row holds LastServedAt itself, so an
    // upgrade can learn of the last service just from stamps such as this one. The version number
    // is set last, so a script that fails half-way leaves no file marked as version 2. A new token
    // constant in the header needs a new hash in the script.
    file.exec(Dump);
}

}  // namespace glintfall
