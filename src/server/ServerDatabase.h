// The server's SQLite database: its tables, and queries whose values are always bound parameters.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

struct sqlite3;

#include "server/DatabaseUpgrade.h"

namespace glintfall {

/// Seconds since 1970, the form in which the tables hold a time.
using ServerTime = std::int64_t;

/// The text of a statement. Only a literal converts to it, so no input can become SQL.
struct SqlText {
    consteval SqlText(const char* literal) : text(literal) {}
    const char* text;
};

/// The result of a query, read row by row. A query must be over before the same one is run again.
class SqlRows {
public:
    explicit SqlRows(SQLite::Statement& statement) : _statement(statement) {}
    SqlRows(const SqlRows&) = delete;
    SqlRows& operator=(const SqlRows&) = delete;
    ~SqlRows() { _statement.tryReset(); }

    bool Next() { return _statement.executeStep(); }
    SQLite::Column operator[](const char* name) const { return _statement.getColumn(name); }
    SQLite::Column First() const { return _statement.getColumn(0); }

private:
    SQLite::Statement& _statement;
};

/// Whether a connection may change the file. One that reads alone does not wait for another program's write.
enum class SqlAccess { Write, Read };

/// The one line that says why the database `file` cannot be opened.
std::runtime_error DatabaseError(const std::filesystem::path& file, std::string_view reason);
/// The same for what SQLite said, in the host's words where they are clearer.
std::runtime_error DatabaseError(const std::filesystem::path& file, const SQLite::Exception& error);

/// When a wait for another program's lock ends: a request waits for it once, however many locks it takes.
using LockDeadline = std::chrono::steady_clock::time_point;

/// Not thread-safe: `ServerApi` lets one request at a time use a connection.
class ServerDatabase {
public:
    /// How long a request, and a start, waits for another program that has the file locked.
    static constexpr std::chrono::milliseconds BusyTime{2000};

    /// The writer makes the file and its tables if need be, brings a database of an earlier version up to
    /// date, and notes the name by which it serves the file. Throws, naming the file, if it cannot be opened
    /// and written or is not a database of this version of the server; a file that cannot be written is
    /// refused before anything is made beside it.
    ServerDatabase(const std::filesystem::path& file, SqlAccess access = SqlAccess::Write);
    /// SQLite keeps a pointer into it.
    ServerDatabase(const ServerDatabase&) = delete;
    ServerDatabase& operator=(const ServerDatabase&) = delete;

    /// The file was missing or empty, and now holds empty tables.
    bool IsNew() const { return _isNew; }
    /// Set when the file held a database of an earlier version, which is now up to date.
    std::optional<DatabaseUpgrade> Upgraded() const { return _upgrade; }
    /// Cuts the -wal file back if it grew while a reader held it, such as a copy, that has ended since:
    /// commits do that too, but none may come. Waits for no reader.
    void CutBackTheLog();

    /// From now on a wait for another program's lock ends at `deadline`.
    void WaitForLocksUntil(LockDeadline deadline) { _lockDeadline = deadline; }

    /// Rolls back unless committed. It takes the write lock at once, waiting for another program that holds
    /// it as for any lock: a transaction that began by reading could not wait for it later, and would fail.
    SQLite::Transaction Begin() {
        return SQLite::Transaction(_database, SQLite::TransactionBehavior::IMMEDIATE);
    }
    /// A transaction that reads one moment of the file, and never waits for another program's write.
    SQLite::Transaction BeginReading() {
        return SQLite::Transaction(_database, SQLite::TransactionBehavior::DEFERRED);
    }

    SqlRows Select(SqlText sql, const auto&... values) {
        SQLite::Statement& statement = Prepared(sql);
        [[maybe_unused]] int index = 0;
        (statement.bind(++index, values), ...);
        return SqlRows(statement);
    }

    /// The first column of the first row.
    std::optional<int> SelectNumber(SqlText sql, const auto&... values) {
        SqlRows rows = Select(sql, values...);
        return rows.Next() ? std::optional(rows.First().getInt()) : std::nullopt;
    }

    /// The first column of every row.
    std::vector<int> SelectNumbers(SqlText sql, const auto&... values) {
        std::vector<int> numbers;
        for (SqlRows rows = Select(sql, values...); rows.Next();) {
            numbers.push_back(rows.First().getInt());
        }
        return numbers;
    }

    /// Runs `work` in the transaction under way. If it throws, what it changed is undone, and what the
    /// transaction did before it stays.
    auto Undoable(const auto& work) {
        Execute("SAVEPOINT undoable");
        try {
            auto result = work();
            Execute("RELEASE undoable");
            return result;
        } catch (...) {
            Execute("ROLLBACK TO undoable");
            Execute("RELEASE undoable");
            throw;
        }
    }

    /// Returns how many rows were changed.
    int Execute(SqlText sql, const auto&... values) {
        Select(sql, values...).Next();
        return _database.getChanges();
    }

    /// Returns the id of the new row.
    int Insert(SqlText sql, const auto&... values) {
        Execute(sql, values...);
        return static_cast<int>(_database.getLastInsertRowid());
    }

private:
    SQLite::Statement& Prepared(SqlText sql);
    /// Refuses the file unless it is empty or a database of this server that this version can serve.
    int CheckVersion(const std::filesystem::path& file);
    /// Refuses to serve the file by its name if another name's -wal file holds changes that it would miss.
    void CheckServedName(const std::filesystem::path& file);
    /// Runs them in one transaction, which also marks the database with that version.
    void Build(std::span<const char* const> statements, int version);
    /// Notes the name that the -wal file goes by, in the database file itself, where a server that is given
    /// another name for the file finds it.
    void NoteServedName();
    std::string ServedName();
    /// The path to the file after which SQLite names its -wal file.
    std::string LogOwnerName();
    static int WaitForLock(void* database, int attempts);
    static int CheckpointAfterCommit(void* database, sqlite3* connection, const char* name, int pages);
    /// SQLite's checkpoint, which waits for no reader, and a cut of the -wal file as soon as it has all been
    /// copied after it grew. Counts the pages left in `_logPages`.
    void Checkpoint();

    SQLite::Database _database;
    bool _isNew = false;
    std::optional<DatabaseUpgrade> _upgrade;
    LockDeadline _lockDeadline = std::chrono::steady_clock::now() + BusyTime;
    /// In the -wal file, as the last commit or checkpoint left it.
    int _logPages = 0;
    std::map<const char*, SQLite::Statement> _statements;
};

}  // namespace glintfall
