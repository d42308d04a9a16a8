#include "server/DatabaseLock.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/ServerDatabase.h"

namespace glintfall {
namespace {

/// The rights with which SQLite makes a database, before the umask.
constexpr mode_t NewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;

/// Non-blocking, so that a pipe in its place is refused rather than waited on.
constexpr int OpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

/// The file, made if it is missing. Not through a link to a missing file, which would make the file
/// wherever the link points: O_EXCL refuses any link, so a link that another start made meanwhile is
/// opened once more, and one that still leads nowhere is refused.
int OpenOrMake(const std::filesystem::path& database) {
    int file = open(database.c_str(), OpenFlags);
    if (file < 0 && errno == ENOENT) {
        file = open(database.c_str(), OpenFlags | O_CREAT | O_EXCL, NewFileMode);
        if (file < 0 && errno != EEXIST) {
            throw DatabaseError(database, fmt::format("cannot make it: {}", std::strerror(errno)));
        }
        if (file < 0) {
            file = open(database.c_str(), OpenFlags);
            if (file < 0 && errno == ENOENT) {
                throw DatabaseError(database, "it is a link to a file that does not exist");
            }
        }
    }
    if (file < 0) {
        throw DatabaseError(database, fmt::format("cannot open it: {}", std::strerror(errno)));
    }
    return file;
}

/// Its lock would keep nothing out but itself, and SQLite's refusal would not say why.
std::optional<std::string> NotAFile(int file) {
    struct stat status{};
    if (fstat(file, &status) != 0) {
        return fmt::format("cannot open it: {}", std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder";
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is not a file";
    }
    return std::nullopt;
}

}  // namespace

/// The system drops the lock with the process, so a server that was killed never keeps the next one out.
DatabaseLock::DatabaseLock(const std::filesystem::path& database) {
    if (database == ":memory:") {
        return;
    }
    _file = OpenOrMake(database);
    std::optional<std::string> refusal = NotAFile(_file);
    if (!refusal && flock(_file, LOCK_EX | LOCK_NB) != 0) {
        refusal = errno == EWOULDBLOCK ? "another server is using it"
                                       : fmt::format("cannot lock it: {}", std::strerror(errno));
    }
    if (refusal) {
        close(_file);
        _file = -1;
        throw DatabaseError(database, *refusal);
    }
}

DatabaseLock::~DatabaseLock() {
    if (_file >= 0) {
        close(_file);
    }
}

}  // namespace glintfall
