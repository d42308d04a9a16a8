// A client of a loopback server that sends whatever bytes it likes.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glintfall {

/// A client that sends whatever bytes it likes.
class RawConnection {
public:
    explicit RawConnection(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { ::close(_socket); }

    void Send(const std::string& bytes) { ::send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Empty once the server has closed the connection.
    std::string Receive() {
        std::array<char, 4096> buffer{};
        return {buffer.data(),
                static_cast<size_t>(std::max<ssize_t>(0, ::recv(_socket, buffer.data(), buffer.size(), 0)))};
    }

    /// What it sent that the server's side has not received yet.
    int Unreceived() const {
        int bytes = 0;
        return ::ioctl(_socket, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
    }

    /// Sends the last bytes, and returns all that the server says until it closes the connection.
    std::string Exchange(const std::string& bytes) {
        Send(bytes);
        ::shutdown(_socket, SHUT_WR);
        std::string reply;
        for (std::string part; !(part = Receive()).empty();) {
            reply += part;
        }
        return reply;
    }

private:
    int _socket;
};

}  // namespace glintfall
