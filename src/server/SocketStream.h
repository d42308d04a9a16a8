// One client's connection, as the HTTP library reads and writes it, with limits on size and time.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include <httplib.h>

namespace glintfall {

class SocketStream final : public httplib::Stream {
public:
    /// How far the server's stop has come, as each of its connections sees it.
    struct Stop {
        /// Input is no longer waited for: a request that has not arrived whole is cut, and gets no reply,
        /// since the library's refusal of what it read would be taken for the server's verdict.
        std::atomic<bool> begun = false;
        /// The replies' time to go out is over: whatever has not been sent is dropped.
        std::atomic<bool> over = false;
    };

    /// The socket stays the caller's.
    SocketStream(int socket, const Stop& stop) : _socket(socket), _stop(stop) {}

    /// From now on reading fails after that many bytes, and all waiting after that time.
    void Allow(std::size_t bytes, std::chrono::seconds time);
    /// Since the last `Allow`.
    std::size_t BytesRead() const { return _bytesRead; }

    /// Sends what was written. Collecting it first puts a reply's head and body into one packet. False, and
    /// nothing sent, once the stop has cut the request or is over.
    bool Flush();
    /// Ends the sending and reads off what is still coming: closing a socket with unread input resets
    /// the connection, and the client would lose the reply that tells it why.
    void Finish();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override;
    ssize_t write(const char* data, std::size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return _socket; }

private:
    bool Receive();
    bool WaitFor(short event) const;

    int _socket;
    const Stop& _stop;
    /// The stop came before the input that the library waited for.
    bool _cut = false;
    std::chrono::steady_clock::time_point _deadline;
    std::size_t _bytesAllowed = 0;
    std::size_t _bytesRead = 0;
    std::array<char, std::size_t{32} * 1024> _buffer{};
    /// The part of `_buffer` that has not been read yet.
    std::string_view _input;
    std::string _output;
};

}  // namespace glintfall
