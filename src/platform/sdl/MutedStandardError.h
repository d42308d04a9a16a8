// Silences standard error for a scope: the system's libraries print a screenful of their own while they look
// for a display or a sound device that is not there.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace glintfall {

class MutedStandardError {
public:
    MutedStandardError() {
        // Without a copy to restore, or somewhere to send it, standard error stays as it is.
        const int nowhere = _saved < 0 ? -1 : open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (_saved >= 0) {
            dup2(_saved, STDERR_FILENO);
            close(_saved);
        }
    }

private:
    int _saved = dup(STDERR_FILENO);
};

}  // namespace glintfall
