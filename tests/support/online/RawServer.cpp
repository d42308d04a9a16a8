/*
 * Accepts loopback connections one at a time on a thread of its own, reads one request from each
 * and asks the current responder for the bytes to send. The test's thread may swap the responder
 * or read the requests meanwhile, so both are kept under the mutex. A relay is simply a responder
 * that opens a second connection and returns what comes back.
 */
#include "support/online/RawServer.h"

#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glintfall {
namespace {

// If the blank line is at 60 and the length is 5, the request is whole from 60 + 4 + 5 = 69 bytes.
// A length found only in the body, or not at all, counts as 0.
bool IsWhole(const std::string& request) {
    constexpr std::string_view HeadEnd = "\r\n\r\n";
    constexpr std::string_view Length = "Content-Length: ";

    const size_t headEnd = request.find(HeadEnd);
    if (headEnd == std::string::npos) {
        return false;
    }
    const size_t length = request.find(Length);
    const size_t bodySize = length < headEnd ? std::stoul(request.substr(length + Length.size())) : 0;
    return request.size() >= headEnd + HeadEnd.size() + bodySize;
}

std::string ReadRequest(int connection) {
    std::string request;
    char buffer[4096];
    // Wholeness is checked before each read, because a client that waits for its reply sends
    // nothing more and the read would block.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(connection, buffer, sizeof buffer)) > 0;) {
        request.append(buffer, count);
    }
    return request;
}

}  // namespace

RawServer::RawServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    // Started last, as Serve uses the listener at once.
    _thread = std::thread(&RawServer::Serve, this);
}

RawServer::~RawServer() {
    // Wakes the thread from accept, which then fails and ends the loop. The listener is closed
    // only after the join, so that its number cannot be reused while the thread still uses it.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string RawServer::Reply(int status, std::string_view body, std::string_view headers) {
    return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                       body.size(), headers, body);
}

RawServer::Responder RawServer::Relay(int port) {
    return [port](const std::string& request) -> std::optional<std::string> {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address = {.sin_family = AF_INET,
                                     .sin_port = htons(static_cast<uint16_t>(port)),
                                     .sin_addr = {htonl(INADDR_LOOPBACK)}};
        // Stays empty if the connection fails. That is still an answer, so Serve closes the
        // client's connection without a reply instead of leaving it silent.
        std::string reply;
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // So that the end of the reply is the end of the connection.
            std::string relayed = request;
            relayed.insert(relayed.find("\r\n") + 2, "Connection: close\r\n");
            send(connection, relayed.data(), relayed.size(), MSG_NOSIGNAL);
            char buffer[4096];
            for (ssize_t count = 0; (count = read(connection, buffer, sizeof buffer)) > 0;) {
                reply.append(buffer, count);
            }
        }
        close(connection);
        return reply;
    };
}

std::string RawServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

void RawServer::AnswerWith(std::optional<std::string> bytes) {
    RespondWith([bytes = std::move(bytes)](const std::string&) { return bytes; });
}

void RawServer::RespondWith(Responder respond) {
    const std::scoped_lock lock(_mutex);
    _respond = std::move(respond);
}

std::vector<std::string> RawServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void RawServer::Serve() {
    std::vector<int> silent;
    for (int connection = 0; (connection = accept(_listener, nullptr, nullptr)) >= 0;) {
        std::string request = ReadRequest(connection);
        std::unique_lock lock(_mutex);
        // The responder runs under the lock, so it must not call RespondWith or Requests on this
        // server. The request is noted before the answer leaves, so a client that has its reply
        // finds it there.
        const std::optional<std::string> answer = _respond(request);
        _requests.push_back(std::move(request));
        lock.unlock();
        if (answer) {
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            silent.push_back(connection);
        }
    }
    for (const int connection : silent) {
        close(connection);
    }
}

}  // namespace glintfall
