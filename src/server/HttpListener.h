// Serves a request handler over HTTP, with a thread for each connection.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>

#include "server/ApiMessage.h"
#include "server/SocketStream.h"

namespace glintfall {

/// The library parses requests and writes replies, but the connections are run here: its own loop starts
/// a fixed pool of threads, takes seconds to stop while a client is connected, and reads header lines
/// and chunked bodies of any length.
class HttpListener final : private httplib::Server {
public:
    using ApiHandler = std::function<ApiReply(const ApiRequest&)>;

    /// Listens, but takes no connection before `Start`: clients that come meanwhile wait. Port 0 takes a free
    /// one. Throws if the address cannot be had.
    HttpListener(const std::string& address, int port);
    /// Takes no more connections or requests, and cuts, with no reply, each request that has not arrived
    /// whole. Answers the requests under way, and gives their replies a moment to go out after the last one;
    /// then cuts the connections that are left, such as those of clients that do not take their replies.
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
    /// False once the stop has cut the connections, when a change could no longer be told.
    bool BeginAnswer();
    void EndAnswer();
    void Bind(const std::string& address, int port);
    void AcceptConnections();
    void StartConnection(int socket);
    void ReleaseEndedConnections();
    void Serve(int socket);
    /// False when the connection cannot take another request.
    bool ServeRequest(SocketStream& stream);
    void StopAccepting();
    void AwaitReplies();
    void CutConnections();

    ApiHandler _handler;
    int _port = 0;
    SocketStream::Stop _stop;
    /// The accepting thread's alone while it runs.
    std::list<Connection> _connections;
    std::thread _acceptor;

    /// Guards the counts of the stop and tells it of their changes.
    std::mutex _mutex;
    std::condition_variable _changed;
    /// The requests with the handler.
    int _answering = 0;
    std::chrono::steady_clock::time_point _lastAnswered;
};

}  // namespace glintfall
