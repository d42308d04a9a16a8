// Keeps a second server off a database file for as long as one serves it.
#pragma once

#include <filesystem>
#include <vector>

namespace glintfall {

/// Exclusive locks on the database file itself, so that they hold by whatever path a server names the file:
/// a link, `..` or another mount; and on an empty `FILE-lock` beside each name of it that SQLite and earlier
/// servers go by, the one given and the one with its links followed, since its -wal and -shm files go by
/// that name. So a file put in the place of a served one, as a restored copy is, is not served beside it.
/// They are locks of their own kind, which SQLite's locks of the same files pass by, so readers, such as a
/// copy, go on as before.
///
/// The descriptor of the database must outlive the SQLite connection of the file: closing any descriptor of a
/// file drops every lock that SQLite holds on it in this process.
class DatabaseLock {
public:
    /// Makes the file if it is missing, as SQLite would, and takes nothing for ":memory:". Throws, naming the
    /// database, while another server holds it, when it is not a plain file, cannot be opened or made or its
    /// folder cannot be written, and for a link to a missing file, which makes nothing where it points.
    explicit DatabaseLock(const std::filesystem::path& database);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    /// Unless kept, also removes what it made: a start that is refused leaves nothing behind.
    ~DatabaseLock();

    /// The server serves the file, so the file and the lock files stay if this start made them.
    void Keep() { _kept = true; }

private:
    struct Held {
        int file = -1;
        /// Set when this start made the file.
        std::filesystem::path made;
    };

    void LockName(const std::filesystem::path& database, const std::filesystem::path& lockFile);
    void Release();

    std::filesystem::path _database;
    Held _file;
    std::vector<Held> _names;
    bool _kept = false;
};

}  // namespace glintfall
