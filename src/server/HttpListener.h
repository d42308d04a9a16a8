// Serves a request handler over HTTP, with a thread for each connection.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/ApiMessage.h"

namespace glintfall {

class SocketStream;

/// The library parses requests and writes replies, but the connections are run here: its own loop starts
/// a fixed pool of threads, takes seconds to stop while a client is connected, and reads header lines
/// and chunked bodies of any length.
class HttpListener final : private httplib::Server {
public:
    using ApiHandler = std::function<ApiReply(const ApiRequest&)>;

    /// Listens, but takes no connection before `Start`: clients that come meanwhile wait. Port 0 takes a free
    /// one. Throws if the address cannot be had.
    HttpListener(const std::string& address, int port);
    /// Takes no more connections or requests, and ends each connection once the reply to its request under
    /// way, if any, is sent.
    ~HttpListener() override;

    int Port() const { return _port; }
    /// Takes connections, those that wait included, until the listener goes. Called once.
    void Start(ApiHandler handler);

private:
    struct Connection {
        int socket = -1;
        std::atomic<bool> ended = false;
        std::thread thread;
    };

    void Route();
    void Bind(const std::string& address, int port);
    void AcceptConnections();
    void StartConnection(int socket);
    void ReleaseEndedConnections();
    void Serve(int socket);
    /// False when the connection cannot take another request.
    bool ServeRequest(SocketStream& stream);

    ApiHandler _handler;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    /// The accepting thread's alone while it runs.
    std::list<Connection> _connections;
    std::thread _acceptor;
};

}  // namespace glintfall
