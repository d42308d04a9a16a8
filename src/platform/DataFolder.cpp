/*
 * Claims one folder for a single running copy of the game. The constructor creates the folder and
 * narrows its rights, then locks a file inside it until destruction. A failure in either step
 * leaves through Fail, which puts the folder's path in the message.
 */
#include "platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace glintfall {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives an empty path, which is not absolute, so DefaultPath passes over it.
    return value ? value : "";
}

}  // namespace

fs::path DataFolder::DefaultPath() {
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "glintfall";
    }
    if (const fs::path home = PathFromEnvironment("HOME"); home.is_absolute()) {
        return home / ".local" / "share" / "glintfall";
    }
    throw std::runtime_error("There is no home folder to keep the game's data in; name one with --data-dir");
}

DataFolder::DataFolder(fs::path path) : _path(std::move(path)) {
    MakePrivate();
    Lock();
}

DataFolder::~DataFolder() {
    close(_lockFile);
}

void DataFolder::MakePrivate() const {
    try {
        fs::create_directories(_path);
        const fs::perms rights = fs::status(_path).permissions();
        // Closing a folder such as /tmp would lock everyone else out of it.
        if ((rights & fs::perms::sticky_bit) != fs::perms::none) {
            // This throws a runtime_error that is no filesystem_error, so the handler below does
            // not catch and reword it.
            Fail("is shared with other users; name a folder of its own");
        }
        // The mask only takes rights away: 0755 becomes 0700, and 0555 becomes 0500.
        fs::permissions(_path, rights & fs::perms::owner_all);
    } catch (const fs::filesystem_error& error) {
        Fail("cannot be written: " + error.code().message());
    }
}

/// The system drops the lock with the process, so a crash leaves nothing to clean up.
void DataFolder::Lock() {
    // An existing lock file could be opened even in a read-only folder, so the folder itself is
    // tested first.
    if (access(_path.c_str(), W_OK) == 0) {
        _lockFile = open((_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (_lockFile < 0) {
        Fail(fmt::format("cannot be written: {}", std::strerror(errno)));
    }
    if (flock(_lockFile, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno. The close is needed here, as no destructor runs
        // when the constructor throws.
        const int error = errno;
        close(_lockFile);
        Fail(error == EWOULDBLOCK ? "is in use by another running copy of the game"
                                  : fmt::format("cannot be locked: {}", std::strerror(error)));
    }
}

void DataFolder::Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("The data folder {} {}", _path.string(), reason));
}

}  // namespace glintfall
