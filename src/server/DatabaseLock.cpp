#include "server/DatabaseLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "server/ServerDatabase.h"

namespace glintfall {

/// The system drops the lock with the process, so a server that was killed never keeps the next one out.
DatabaseLock::DatabaseLock(const std::filesystem::path& database) {
    if (database == ":memory:") {
        return;
    }
    // Its lock file would land beside it, outside the folder. Any other error shows when the lock file is
    // made.
    std::error_code error;
    if (std::filesystem::is_directory(database, error)) {
        throw DatabaseError(database, "it is a folder");
    }
    std::filesystem::path lockFile = database;
    lockFile += "-lock";
    _lockFile = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lockFile < 0) {
        throw DatabaseError(database, fmt::format("cannot make its lock file {}: {}", lockFile.string(),
                                                  std::strerror(errno)));
    }
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        const int refusal = errno;
        close(_lockFile);
        throw DatabaseError(
            database, refusal == EWOULDBLOCK
                          ? "another server is using it"
                          : fmt::format("cannot lock {}: {}", lockFile.string(), std::strerror(refusal)));
    }
}

DatabaseLock::~DatabaseLock() {
    if (_lockFile >= 0) {
        close(_lockFile);
    }
}

}  // namespace glintfall
