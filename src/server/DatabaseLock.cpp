#include "server/DatabaseLock.h"

#include <algorithm>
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
/// As servers of earlier versions made it.
constexpr mode_t LockFileMode = S_IRUSR | S_IWUSR;

/// Non-blocking, so that a pipe in its place is refused rather than waited on.
constexpr int OpenFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;

/// So many starts, each ending between this one's opening and locking of a lock file, are unlikely.
constexpr int LockFileAttempts = 10;

struct Opened {
    int file = -1;
    bool made = false;
    /// Empty once the file is had.
    std::string refusal;
};

/// The file, made if it is missing; `what` names it in the refusal, as "it". Not through a link to a missing
/// file, which would make the file wherever the link points: O_EXCL refuses any link, so a link that
/// another start made meanwhile is opened once more, and one that still leads nowhere is refused.
Opened OpenOrMake(const std::filesystem::path& path, mode_t mode, std::string_view what) {
    Opened opened{.file = open(path.c_str(), OpenFlags)};
    if (opened.file < 0 && errno == ENOENT) {
        opened.file = open(path.c_str(), OpenFlags | O_CREAT | O_EXCL, mode);
        opened.made = opened.file >= 0;
        if (opened.file < 0 && errno != EEXIST) {
            opened.refusal = fmt::format("cannot make {}: {}", what, std::strerror(errno));
            return opened;
        }
        if (opened.file < 0) {
            opened.file = open(path.c_str(), OpenFlags);
            if (opened.file < 0 && errno == ENOENT) {
                opened.refusal = fmt::format("{} is a link to a file that does not exist", what);
                return opened;
            }
        }
    }
    if (opened.file < 0) {
        opened.refusal = fmt::format("cannot open {}: {}", what, std::strerror(errno));
    }
    return opened;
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

/// The system drops the lock with the process, so a server that was killed never keeps the next one out.
std::optional<std::string> Lock(int file) {
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        return std::nullopt;
    }
    return errno == EWOULDBLOCK ? "another server is using it"
                                : fmt::format("cannot lock it: {}", std::strerror(errno));
}

/// Whether the path still names the open file, and not one that took its place.
bool Names(const std::filesystem::path& path, int file) {
    struct stat named{};
    struct stat opened{};
    return stat(path.c_str(), &named) == 0 && fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// SQLite makes the -wal and -shm files there, and this server its lock files.
std::optional<std::string> FolderCannotBeWritten(const std::filesystem::path& folder) {
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) {
        return std::nullopt;
    }
    return fmt::format("its folder {} cannot be written: {}", folder.string(), std::strerror(errno));
}

std::filesystem::path LockFileOf(const std::filesystem::path& name) {
    std::filesystem::path lockFile = name;
    lockFile += "-lock";
    return lockFile;
}

}  // namespace

DatabaseLock::DatabaseLock(const std::filesystem::path& database) : _database(database) {
    if (database == ":memory:") {
        return;
    }
    try {
        const Opened opened = OpenOrMake(database, NewFileMode, "it");
        if (!opened.refusal.empty()) {
            throw DatabaseError(database, opened.refusal);
        }
        _file.file = opened.file;
        if (const auto refusal = NotAFile(_file.file)) {
            throw DatabaseError(database, *refusal);
        }
        if (const auto refusal = Lock(_file.file)) {
            throw DatabaseError(database, *refusal);
        }
        // Only the start that holds the lock removes what it made: one that lost it leaves the file to the
        // other.
        if (opened.made) {
            _file.made = database;
        }
        const std::filesystem::path served = std::filesystem::canonical(database);
        if (const auto refusal = FolderCannotBeWritten(served.parent_path())) {
            throw DatabaseError(database, *refusal);
        }
        LockName(database, LockFileOf(database));
        LockName(database, LockFileOf(served));
        if (!Names(database, _file.file)) {
            throw DatabaseError(database, "it was replaced while the server opened it");
        }
    } catch (...) {
        Release();
        throw;
    }
}

DatabaseLock::~DatabaseLock() {
    Release();
}

void DatabaseLock::LockName(const std::filesystem::path& database, const std::filesystem::path& lockFile) {
    if (std::ranges::any_of(_names, [&](const Held& held) { return Names(lockFile, held.file); })) {
        return;
    }
    // A start that gives a lock file up removes it if it made it. Whoever opened that one meanwhile, and
    // locks it after, holds the lock of a file that has no name, and tries again.
    for (int attempt = 0; attempt < LockFileAttempts; ++attempt) {
        const Opened opened = OpenOrMake(lockFile, LockFileMode, "its lock file " + lockFile.string());
        if (!opened.refusal.empty()) {
            throw DatabaseError(database, opened.refusal);
        }
        if (const auto refusal = Lock(opened.file)) {
            close(opened.file);
            throw DatabaseError(database, *refusal);
        }
        if (Names(lockFile, opened.file)) {
            _names.push_back({.file = opened.file, .made = opened.made ? lockFile : std::filesystem::path()});
            return;
        }
        close(opened.file);
    }
    throw DatabaseError(database, "other starts kept taking its lock file away");
}

void DatabaseLock::Release() {
    // Each is removed while it is still locked, so that no other start takes it for its own meanwhile.
    for (auto each = _names.rbegin(); each != _names.rend(); ++each) {
        if (!_kept && !each->made.empty()) {
            unlink(each->made.c_str());
        }
        close(each->file);
    }
    _names.clear();
    if (_file.file >= 0) {
        if (!_kept && !_file.made.empty() && Names(_file.made, _file.file)) {
            unlink(_file.made.c_str());
        }
        close(_file.file);
        _file = {};
    }
}

}  // namespace glintfall
