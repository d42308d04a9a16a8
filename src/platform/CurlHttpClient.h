// The HTTP client, on libcurl's multi interface: transfers advance when the frame loop polls, and never
// block.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "online/services/HttpClient.h"

namespace glintfall {

/// Speaks http and https, checks certificates, and follows no redirect, which could carry a token elsewhere.
class CurlHttpClient final : public HttpClient {
public:
    static constexpr size_t MaxReplyBytes = size_t{8} * 1024 * 1024;

    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    /// Abandons what is in flight.
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) override;

    /// Once a frame: moves the transfers on, and calls back for the finished ones in the order they were
    /// sent.
    void Poll();
    /// Blocks until nothing is in flight; the next `Poll` calls back. For runs that must repeat exactly, so a
    /// server that answers promptly also gets the requests one at a time, in order.
    void WaitUntilIdle();
    /// Whether every request has had its callback.
    bool IsIdle() const { return _transfers.empty(); }

private:
    class Transfer;

    void Advance();
    void AwaitActivity();

    void* _multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace glintfall
