// HTTP transfers that run in the background and end in the frame loop.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace glintfall {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    using Header = std::pair<std::string, std::string>;

    HttpMethod method = HttpMethod::Get;
    std::string url;
    /// Names and values, sent in this order.
    std::vector<Header> headers;
    std::string body;
    /// Real time, for the whole transfer.
    double timeoutSeconds = 0;
};

struct HttpResponse {
    /// 0 when no whole reply arrived: no connection, a time-out, a body cut off or too large.
    int status = 0;
    std::string body;
    /// Why the transfer failed. An error status is a failure too, but its body can still be read.
    std::string error;

    bool Failed() const { return !error.empty(); }
    bool IsNetworkError() const { return status == 0; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Calls back once, never inside this call. The transfer goes on even if the callback's owner ends.
    virtual void Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) = 0;
};

}  // namespace glintfall
