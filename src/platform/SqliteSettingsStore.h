// The settings store as an SQLite file. Reads come from memory; the writes of a frame are one transaction, so
// a crash never leaves coins taken without the goods granted.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/SettingsStore.h"

namespace SQLite {
class Database;
}

namespace glintfall {

class SqliteSettingsStore final : public SettingsStore {
public:
    /// In place of a file name: a store that lasts as long as the object.
    static constexpr const char* InMemory = ":memory:";

    /// A file that is not a readable database is moved aside, and the store starts empty. Trouble that is not
    /// the file's, such as a full disk, throws `std::runtime_error` with a line for the player.
    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;

    Value Get(std::string_view key) const override;
    void Set(std::string_view key, Value value) override;
    /// Writes that cannot be stored stay readable, and are tried again with the next commit.
    void Commit() override;
    bool Flush() override;

private:
    void OpenOrReplace();
    void Open();
    void MoveAside() const;
    void WriteChanges();
    bool Attempt(const std::function<void()>& write);

    std::filesystem::path _file;
    std::unique_ptr<SQLite::Database> _database;
    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string> _changedKeys;
    bool _isFailing = false;
};

}  // namespace glintfall
