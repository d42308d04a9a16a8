/*
 * Buffers both directions of a socket and waits with `poll` against one deadline. `write` only
 * collects; the output leaves in `Flush`, which `read` calls before it receives more input.
 * `Allow` must come first, since the initial limit of 0 bytes makes `read` fail.
 */
#include "server/SocketStream.h"

#include <algorithm>
#include <cerrno>

#include <poll.h>
#include <sys/socket.h>

namespace glintfall {

void SocketStream::Allow(std::size_t bytes, std::chrono::seconds time) {
    _bytesAllowed = bytes;
    _bytesRead = 0;
    _deadline = std::chrono::steady_clock::now() + time;
}

bool SocketStream::Flush() {
    if (_cut || _stop.over) {
        _output.clear();
        return false;
    }
    std::string_view rest = _output;
    while (!rest.empty()) {
        // A client that has gone gives an error here instead of a SIGPIPE, and a full send buffer
        // gives EAGAIN, which leads to the wait below.
        const ssize_t sent = ::send(_socket, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent >= 0) {
            rest.remove_prefix(static_cast<std::size_t>(sent));
        } else if (errno != EAGAIN || !WaitFor(POLLOUT)) {
            return false;
        }
    }
    _output.clear();
    return true;
}

void SocketStream::Finish() {
    constexpr std::chrono::seconds Patience{2};
    ::shutdown(_socket, SHUT_WR);
    // Only the new deadline matters here: `Receive` does not look at the byte limit.
    Allow(0, Patience);
    while (Receive()) {
    }
}

ssize_t SocketStream::read(char* data, std::size_t size) {
    if (_bytesRead == _bytesAllowed) {
        return -1;
    }
    // A client may hold its body back until it has the "100 Continue", hence the flush.
    if (_input.empty() && !(Flush() && Receive())) {
        return -1;
    }
    // With 10 bytes allowed, 8 read and 5 asked for, at most 2 are copied.
    const std::size_t count = _input.copy(data, std::min(size, _bytesAllowed - _bytesRead));
    _input.remove_prefix(count);
    _bytesRead += count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* data, std::size_t size) {
    _output.append(data, size);
    return static_cast<ssize_t>(size);
}

bool SocketStream::Receive() {
    // Once the stop has begun, only what has already come is read.
    const bool ready = _stop.begun || WaitFor(POLLIN);
    const ssize_t count = ready ? ::recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT) : 0;
    _input = {_buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))};
    // Checked after the reading, since the stop ends a wait that began before it.
    _cut = _cut || (_input.empty() && _stop.begun);
    return !_input.empty();
}

bool SocketStream::WaitFor(short event) const {
    using namespace std::chrono;
    while (true) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as over. A signal
        // leads back here, so interruptions do not prolong the wait.
        const auto left = ceil<milliseconds>(_deadline - steady_clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd watched{.fd = _socket, .events = event, .revents = 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

}  // namespace glintfall
