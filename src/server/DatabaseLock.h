// Keeps a second server off a database file for as long as one serves it.
#pragma once

#include <filesystem>

namespace glintfall {

/// An exclusive lock on the database file itself, so that it holds by whatever path a server names the
/// file: a link, `..` or another mount. It is a lock of its own kind, which SQLite's locks of the same file
/// pass by, so readers, such as a copy, go on as before.
///
/// The lock's descriptor must outlive the SQLite connection of the file: closing any descriptor of a file
/// drops every lock that SQLite holds on it in this process.
class DatabaseLock {
public:
    /// Makes the file if it is missing, as SQLite would, and takes nothing for ":memory:". Throws, naming the
    /// database, while another server holds it, when it is not a plain file or cannot be opened or made, and
    /// for a link to a missing file, which makes nothing where it points.
    explicit DatabaseLock(const std::filesystem::path& database);
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;
    ~DatabaseLock();

private:
    int _file = -1;
};

}  // namespace glintfall
