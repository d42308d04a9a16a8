// A loopback server that answers every request with the same bytes, however wrong they are.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace glintfall {

class RawServer {
public:
    /// The bytes for one request, as it arrived; with nothing, the connection stays open and silent.
    using Responder = std::function<std::optional<std::string>(const std::string& request)>;

    RawServer();
    ~RawServer();

    /// A well-formed reply. `headers` are whole lines.
    static std::string Reply(int status, std::string_view body, std::string_view headers = "");
    /// Passes each request on to a server on that loopback port, and its reply back.
    static Responder Relay(int port);

    std::string Url() const;
    /// The connection is closed after the bytes. With nothing, it stays open and silent.
    void AnswerWith(std::optional<std::string> bytes);
    /// The same, request by request.
    void RespondWith(Responder respond);
    /// Byte for byte, in the order of arrival.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    Responder _respond = [](const std::string&) { return std::nullopt; };
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace glintfall
