#include "platform/SqliteSettingsStore.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>

#include "base/Log.h"

namespace glintfall {
namespace {

namespace fs = std::filesystem;

/// A full disk or a busy file must not get a sound store moved aside.
bool BlamesTheFile(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_CANTOPEN || code == SQLITE_ERROR;
}

std::string UnusedNameBeside(const fs::path& file) {
    std::string name = file.string() + ".damaged";
    for (int number = 2; fs::exists(name); ++number) {
        name = fmt::format("{}.damaged-{}", file.string(), number);
    }
    return name;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(fs::path file) : _file(std::move(file)) {
    try {
        OpenOrReplace();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot open {}: {}", _file.string(), error.what()));
    }
}

SqliteSettingsStore::~SqliteSettingsStore() {
    // An exception may have cut the frame short, and half a frame is never stored.
    if (std::uncaught_exceptions() == 0) {
        Commit();
    }
}

SettingsStore::Value SqliteSettingsStore::Get(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? Value() : found->second;
}

void SqliteSettingsStore::Set(std::string_view key, Value value) {
    Value& stored = _values[std::string(key)];
    if (stored != value) {
        stored = std::move(value);
        _changedKeys.emplace(key);
    }
}

void SqliteSettingsStore::Commit() {
    if (!_changedKeys.empty()) {
        Attempt([this] { WriteChanges(); });
    }
}

bool SqliteSettingsStore::Flush() {
    return Attempt([this] {
        WriteChanges();
        // A commit only hands the log to the system; a checkpoint waits for the disk.
        if (_database->execAndGet("PRAGMA wal_checkpoint(FULL)").getInt() != 0) {
            throw SQLite::Exception("the file is busy", SQLITE_BUSY);
        }
    });
}

void SqliteSettingsStore::OpenOrReplace() {
    try {
        Open();
    } catch (const SQLite::Exception& error) {
        if (!BlamesTheFile(error) || !fs::exists(_file)) {
            throw;
        }
        Log::Warning("Cannot read {}: {}", _file.string(), error.what());
        _database.reset();
        _values.clear();
        MoveAside();
        Open();
    }
}

void SqliteSettingsStore::Open() {
    _database =
        std::make_unique<SQLite::Database>(_file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    if (_database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("the database is corrupt", SQLITE_CORRUPT);
    }
    // A checkpoint waits for the disk, which can cost a frame. The log may grow to 64 MB, some two thousand
    // saves of the longest profile, so that as a rule there is none before `Flush`.
    // The value column has no type, so that the text "12" and the integer 12 stay apart.
    _database->exec(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "PRAGMA wal_autocheckpoint = 16384;"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
    if (sqlite3_db_readonly(_database->getHandle(), "main") == 1) {
        throw SQLite::Exception("the file cannot be written", SQLITE_READONLY);
    }

    SQLite::Statement rows(*_database, "SELECT key, value FROM settings");
    while (rows.executeStep()) {
        const SQLite::Column value = rows.getColumn(1);
        _values[rows.getColumn(0).getString()] =
            value.isInteger() ? Value(value.getInt()) : Value(value.getString());
    }
}

void SqliteSettingsStore::MoveAside() const {
    const std::string aside = UnusedNameBeside(_file);
    // The log goes first: left behind by a crash, it would be replayed into the new file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (const std::string part = _file.string() + suffix; fs::exists(part)) {
            fs::rename(part, aside + suffix);
        }
    }
    Log::Warning("It is kept as {}, and the settings start afresh", aside);
}

void SqliteSettingsStore::WriteChanges() {
    SQLite::Transaction transaction(*_database);
    for (const std::string& key : _changedKeys) {
        const Value& value = _values[key];
        SQLite::Statement write(*_database, std::holds_alternative<std::monostate>(value)
                                                ? "DELETE FROM settings WHERE key = ?"
                                                : "REPLACE INTO settings (key, value) VALUES (?, ?)");
        write.bind(1, key);
        if (const auto* number = std::get_if<int>(&value)) {
            write.bind(2, *number);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            write.bindNoCopy(2, *text);
        }
        write.exec();
    }
    transaction.commit();
    _changedKeys.clear();
}

bool SqliteSettingsStore::Attempt(const std::function<void()>& write) {
    try {
        write();
        _isFailing = false;
    } catch (const SQLite::Exception& error) {
        // Every frame tries again; only the first failure of a run is worth a line.
        if (!std::exchange(_isFailing, true)) {
            Log::Warning("Cannot save to {}: {}", _file.string(), error.what());
        }
    }
    return !_isFailing;
}

}  // namespace glintfall
