// The server's SQLite database: its tables, and queries whose values are always bound parameters.
#pragma once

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

/// The one line that says why the database `file` cannot be opened.
std::runtime_error DatabaseError(const std::filesystem::path& file, std::string_view reason);

/// Not thread-safe: `ServerApi` lets one request in at a time.
class ServerDatabase {
public:
    /// Makes the file and its tables if need be, and brings a database of an earlier version up to date.
    /// Throws, naming the file, if it cannot be opened and written or is not a database of this version of
    /// the server; a file that cannot be written is refused before anything is made beside it.
    explicit ServerDatabase(const std::filesystem::path& file);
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

    /// Rolls back unless committed. It takes the write lock at once, waiting for another program that holds
    /// it as for any lock: a transaction that began by reading could not wait for it later, and would fail.
    SQLite::Transaction Begin() {
        return SQLite::Transaction(_database, SQLite::TransactionBehavior::IMMEDIATE);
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
    /// Runs them in one transaction, which also marks the database with that version.
    void Build(std::span<const char* const> statements, int version);

    SQLite::Database _database;
    bool _isNew = false;
    std::optional<DatabaseUpgrade> _upgrade;
    /// In the -wal file, as the last commit or checkpoint left it.
    int _logPages = 0;
    std::map<const char*, SQLite::Statement> _statements;
};

}  // namespace glintfall
