#include "server/HttpListener.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Log.h"
#include "server/SocketStream.h"

namespace glintfall {
namespace {

constexpr std::size_t MaxConnections = 512;
constexpr std::size_t MaxHeadBytes = 4096;
/// Leaves room for the framing of a chunked body; the exact limit is checked on the decoded one.
constexpr std::size_t MaxEncodedBodyBytes = 2 * ApiRequest::MaxBodyBytes;
/// For the next request to arrive, for its body, and for the client to take the reply.
constexpr std::chrono::seconds StepTimeout{20};
/// At a stop, for the replies to go out after the last request under way is answered. A client that has not
/// taken its reply by then does not hold the stop up any longer.
constexpr std::chrono::seconds ReplyPatience{2};

/// Bodies are plain JSON both ways. This keeps the library from unpacking, packing or splitting them.
void IgnoreEncodings(httplib::Request& request) {
    for (const char* header : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) {
        request.headers.erase(header);
    }
    request.ranges.clear();
    // The library would otherwise take all that comes until the connection ends for the body.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
        request.set_header("Content-Length", "0");
    }
}

void WriteReply(const ApiReply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    response.set_content(reply.body, "application/json");
}

/// Gives the refusals of the library itself a code, like all others.
void ExplainRefusal(const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) {
        return;
    }
    switch (ApiStatus{response.status}) {
        case ApiStatus::TooLarge: return WriteReply(ApiRefusal::TooLarge().Reply(), response);
        case ApiStatus::NotFound: return WriteReply(ApiRefusal::NotFound().Reply(), response);
        default: return WriteReply(ApiRefusal::BadRequest().Reply(), response);
    }
}

/// Why a socket could not have the address and port, in words that tell the host what to mend.
std::string ListenRefusal(int error) {
    switch (error) {
        case EADDRINUSE: return "another program is using the port";
        case EADDRNOTAVAIL: return "the address is not one of this machine's";
        default: return std::strerror(error);
    }
}

/// A listening socket for the first of the address's forms that can be had, or the error of the last.
int ListenOnAny(const addrinfo* forms, int& error) {
    for (const addrinfo* form = forms; form != nullptr; form = form->ai_next) {
        const int socket = ::socket(form->ai_family, form->ai_socktype | SOCK_CLOEXEC, form->ai_protocol);
        if (socket < 0) {
            error = errno;
            continue;
        }
        // Not SO_REUSEPORT, which would let a second server share the port without a word.
        const int on = 1;
        const int off = 0;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (form->ai_family == AF_INET6) {
            ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        }
        // The usual backlog of 5 makes clients that arrive together wait a second.
        if (::bind(socket, form->ai_addr, form->ai_addrlen) == 0 && ::listen(socket, SOMAXCONN) == 0) {
            return socket;
        }
        error = errno;
        ::close(socket);
    }
    return -1;
}

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

}  // namespace

HttpListener::HttpListener(const std::string& address, int port) {
    Route();
    Bind(address, port);
}

HttpListener::~HttpListener() {
    StopAccepting();
    AwaitReplies();
    CutConnections();
}

void HttpListener::StopAccepting() {
    _stop.begun = true;
    ::shutdown(svr_sock_, SHUT_RDWR);
    if (_acceptor.joinable()) {
        _acceptor.join();
    }
    ::close(svr_sock_);
    // This ends each connection's wait for input. One that waits for its next request then ends, and one
    // whose request has not arrived whole is cut. One whose request is under way still sends its reply: a
    // client that is not told of a change it made would make it again, or take it for lost.
    for (Connection& connection : _connections) {
        ::shutdown(connection.socket, SHUT_RD);
    }
}

void HttpListener::AwaitReplies() {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point stopped = Clock::now();
    const auto allEnded = [this] {
        return std::ranges::all_of(_connections,
                                   [](const Connection& connection) { return connection.ended.load(); });
    };
    std::unique_lock lock(_mutex);
    while (!allEnded()) {
        if (_answering > 0) {
            _changed.wait(lock);
        } else if (const Clock::time_point due = std::max(stopped, _lastAnswered) + ReplyPatience;
                   Clock::now() < due) {
            _changed.wait_until(lock, due);
        } else {
            break;
        }
    }
    // From now on no request reaches the handler, whose change could no longer be told.
    _stop.over = true;
}

void HttpListener::CutConnections() {
    // Ends the waits of the connections that are left, to send or to read.
    for (Connection& connection : _connections) {
        if (!connection.ended) {
            ::shutdown(connection.socket, SHUT_RDWR);
        }
        connection.ended = true;
    }
    ReleaseEndedConnections();
}

void HttpListener::Start(ApiHandler handler) {
    _handler = std::move(handler);
    _acceptor = std::thread(&HttpListener::AcceptConnections, this);
}

void HttpListener::Route() {
    const Handler answer = [this](const httplib::Request& request, httplib::Response& response) {
        if (!BeginAnswer()) {
            // The connection is cut, and this is never sent.
            return WriteReply(ApiRefusal(ApiStatus::InternalError, "server_error").Reply(), response);
        }
        try {
            WriteReply(_handler({.method = request.method,
                                 .path = request.path,
                                 .query = {request.params.begin(), request.params.end()},
                                 .authorization = request.get_header_value("Authorization"),
                                 .body = request.body}),
                       response);
        } catch (...) {
            EndAnswer();
            throw;
        }
        EndAnswer();
    };
    const std::string anyPath = ".*";
    Get(anyPath, answer).Post(anyPath, answer).Put(anyPath, answer).Delete(anyPath, answer);
    set_error_handler(Handler(ExplainRefusal));
    set_payload_max_length(ApiRequest::MaxBodyBytes);
    set_keep_alive_timeout(StepTimeout.count());
    set_keep_alive_max_count(std::numeric_limits<int>::max());
}

bool HttpListener::BeginAnswer() {
    const std::scoped_lock lock(_mutex);
    if (_stop.over) {
        return false;
    }
    ++_answering;
    return true;
}

void HttpListener::EndAnswer() {
    {
        const std::scoped_lock lock(_mutex);
        --_answering;
        _lastAnswered = std::chrono::steady_clock::now();
    }
    _changed.notify_all();
}

void HttpListener::Bind(const std::string& address, int port) {
    const auto refuse = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("Cannot listen on {} port {}: {}", address, port, reason));
    };
    if (!std::in_range<std::uint16_t>(port)) {
        throw refuse("there is no such port");
    }
    const addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* forms = nullptr;
    if (const int error = ::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &forms)) {
        throw refuse(fmt::format("the address is not known: {}", ::gai_strerror(error)));
    }
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(forms, ::freeaddrinfo);
    int error = 0;
    svr_sock_ = ListenOnAny(forms, error);
    if (svr_sock_ < 0) {
        throw refuse(ListenRefusal(error));
    }
    _port = PortOf(svr_sock_);
}

void HttpListener::AcceptConnections() {
    while (!_stop.begun) {
        const int socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
        ReleaseEndedConnections();
        if (socket >= 0) {
            StartConnection(socket);
        } else if (!_stop.begun) {
            // Most likely out of descriptors, which trying again at once will not mend.
            constexpr std::chrono::milliseconds Pause{10};
            std::this_thread::sleep_for(Pause);
        }
    }
}

void HttpListener::StartConnection(int socket) {
    if (_connections.size() >= MaxConnections) {
        ::close(socket);
        return;
    }
    Connection& connection = _connections.emplace_back();
    connection.socket = socket;
    try {
        connection.thread = std::thread([this, &connection] {
            Serve(connection.socket);
            {
                const std::scoped_lock lock(_mutex);
                connection.ended = true;
            }
            _changed.notify_all();
        });
    } catch (const std::system_error& error) {
        Log::Warning("The server turned a client away: {}", error.what());
        ::close(socket);
        _connections.pop_back();
    }
}

void HttpListener::ReleaseEndedConnections() {
    _connections.remove_if([](Connection& connection) {
        if (!connection.ended) {
            return false;
        }
        connection.thread.join();
        ::close(connection.socket);
        return true;
    });
}

void HttpListener::Serve(int socket) {
    SocketStream stream(socket, _stop);
    try {
        while (!_stop.begun && ServeRequest(stream)) {
        }
    } catch (const std::exception& error) {
        Log::Warning("The server dropped a connection: {}", error.what());
    }
    stream.Finish();
}

bool HttpListener::ServeRequest(SocketStream& stream) {
    std::optional<std::uint64_t> announcedBytes;
    bool clientCloses = false;
    stream.Allow(MaxHeadBytes, StepTimeout);
    const bool answered = process_request(stream, false, clientCloses, [&](httplib::Request& request) {
        IgnoreEncodings(request);
        if (!request.has_header("Transfer-Encoding")) {
            announcedBytes = request.get_header_value<std::uint64_t>("Content-Length");
        }
        stream.Allow(MaxEncodedBodyBytes, StepTimeout);
    });
    // Unless exactly the announced body was read, nobody knows where the next request begins.
    const bool inStep = announcedBytes == stream.BytesRead();
    stream.Allow(0, StepTimeout);
    return stream.Flush() && answered && inStep && !clientCloses;
}

}  // namespace glintfall
