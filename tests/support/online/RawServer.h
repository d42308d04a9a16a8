// A loopback server that answers every request with the same bytes, however wrong they are.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace glintfall {

class RawServer {
public:
    RawServer();
    ~RawServer();

    /// A well-formed reply. `headers` are whole lines.
    static std::string Reply(int status, std::string_view body, std::string_view headers = "");

    std::string Url() const;
    /// The connection is closed after the bytes. With nothing, it stays open and silent.
    void AnswerWith(std::optional<std::string> bytes);
    /// Byte for byte, in the order of arrival.
    std::vector<std::string> Requests() const;

private:
    void Serve();

    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::optional<std::string> _answer;
    std::vector<std::string> _requests;
    std::thread _thread;
};

}  // namespace glintfall
