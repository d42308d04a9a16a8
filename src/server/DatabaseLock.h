// Keeps a second server off a database file for as long as one serves it.
#pragma once

#include <filesystem>

namespace glintfall {

/// An exclusive lock on FILE-lock beside the database, which it makes if need be and which stays. Not on the
/// database itself: closing any other descriptor of that file would drop SQLite's own locks in this process.
/// Readers, such as a backup, go on as before.
class DatabaseLock {
public:
    /// Takes nothing for ":memory:". Throws, naming the database, while another server holds it, when the
    /// lock file cannot be made, and for a folder, before anything is made beside it.
    explicit DatabaseLock(const std::filesystem::path& database);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    ~DatabaseLock();

private:
    int _lockFile = -1;
};

}  // namespace glintfall
