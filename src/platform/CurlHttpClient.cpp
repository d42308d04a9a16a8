/*
 * Runs HTTP requests over one libcurl multi handle. Send only queues a Transfer; Poll starts the
 * queued ones, lets libcurl move their bytes, and hands out the finished responses. libcurl
 * reports the end of a transfer in the multi handle's message queue, and Advance matches it to its
 * Transfer by the easy handle. WaitUntilIdle drives the same steps in a loop but leaves the
 * callbacks to the next Poll.
 */
#include "platform/CurlHttpClient.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

namespace glintfall {
namespace {

/// Unlike an error status, a redirect is no refusal; but as it is not followed, nothing was done either.
constexpr int FirstFailingStatus = 300;

// The colon that ends each prefix keeps a longer host name with the same beginning from matching.
// It also means that a loopback URL without a port does not match.
bool IsLoopback(std::string_view url) {
    constexpr std::string_view Prefixes[] = {"http://127.0.0.1:", "http://localhost:", "http://[::1]:"};
    return std::ranges::any_of(Prefixes, [url](std::string_view prefix) { return url.starts_with(prefix); });
}

bool BreaksTheLine(std::string_view text) {
    // The length is given because the NUL in the literal would otherwise end the view after two
    // characters.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, Callback<const HttpResponse&> onCompleted)
        : _multi(multi), _request(std::move(request)), _onCompleted(std::move(onCompleted)) {}
    // libcurl holds a pointer to this object for Receive, so a Transfer has to stay where it was
    // made.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The easy handle must leave the multi handle before its cleanup. The header list goes last,
    // because libcurl refers to it without copying it.
    ~Transfer() {
        if (_easy) {
            curl_multi_remove_handle(_multi, _easy);
            curl_easy_cleanup(_easy);
        }
        curl_slist_free_all(_headers);
    }

    bool IsFinished() const { return _finished; }
    bool Uses(const CURL* easy) const { return _easy == easy; }
    void CallBack() const { _onCompleted(_response); }

    /// Does nothing the second time.
    void Start() {
        // Testing _finished as well covers a failed curl_easy_init: _easy is still null then, but
        // the request must not be tried again.
        if (_easy || _finished) {
            return;
        }
        _easy = curl_easy_init();
        if (!_easy || !SetHeaders()) {
            Fail("The request could not be built");
            return;
        }
        SetTarget();
        SetMethod();
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        if (const CURLMcode code = curl_multi_add_handle(_multi, _easy); code != CURLM_OK) {
            Fail(curl_multi_strerror(code));
        }
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            // The body is only gathered in memory, so a write error comes from Receive refusing a
            // chunk.
            Fail(result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result));
            return;
        }
        // libcurl writes a long through this pointer, so the variable cannot be an int.
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // A 404 keeps its status and body and gains an error text; a 204 leaves the error empty.
        if (status >= FirstFailingStatus) {
            _response.error = fmt::format("HTTP status {}", status);
        }
        _finished = true;
    }

private:
    static size_t Receive(char* data, size_t /*one*/, size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->_response.body;
        // A body of exactly MaxReplyBytes still passes; one byte more ends the transfer.
        if (body.size() + size > MaxReplyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.append(data, size);
        return size;
    }

    bool SetHeaders() {
        for (const auto& [name, value] : _request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break in a name or value would be sent as the start of another header, and a
            // NUL would cut the line short, so the whole request fails instead.
            if (BreaksTheLine(line)) {
                return false;
            }
            _headers = curl_slist_append(_headers, line.c_str());
        }
        // A name without a value keeps libcurl from adding that header by itself.
        _headers = curl_slist_append(_headers, "Accept:");
        _headers = curl_slist_append(_headers, "Expect:");
        return curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers) == CURLE_OK;
    }

    void SetTarget() {
        curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // An empty proxy string overrides the proxy environment variables, so that a server on
        // this machine is reached directly.
        if (IsLoopback(_request.url)) {
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        }
        // To libcurl, 0 would mean no limit.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS,
                         std::max(1L, std::lround(_request.timeoutSeconds * 1000)));
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out during a name lookup waits for the resolver's thread, and the frame with it.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
    }

    void SetMethod() {
        if (_request.method == HttpMethod::Post || _request.method == HttpMethod::Put) {
            // With an explicit size, a body containing zero bytes is sent whole. libcurl keeps
            // only the pointer to it, so _request must stay unchanged until the transfer ends.
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body.c_str());
        }
        // POSTFIELDS has already made a PUT into a request with a body, and this replaces just the
        // verb. GET is libcurl's default and needs no option.
        if (_request.method == HttpMethod::Put || _request.method == HttpMethod::Delete) {
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST,
                             _request.method == HttpMethod::Put ? "PUT" : "DELETE");
        }
    }

    void Fail(std::string error) {
        // Replacing the whole response drops a partly received body and leaves the status at 0,
        // which IsNetworkError looks for.
        _response = {.error = std::move(error)};
        _finished = true;
    }

    CURLM* _multi;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    HttpRequest _request;
    HttpResponse _response;
    Callback<const HttpResponse&> _onCompleted;
    bool _finished = false;
};

CurlHttpClient::CurlHttpClient() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
        _multi = curl_multi_init();
    }
    if (!_multi) {
        throw std::runtime_error("Cannot start the HTTP client");
    }
}

CurlHttpClient::~CurlHttpClient() {
    // Each Transfer detaches itself from the multi handle as it is destroyed, so that handle must
    // still exist here.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) {
    _transfers.push_back(std::make_unique<Transfer>(_multi, std::move(request), std::move(onCompleted)));
}

void CurlHttpClient::Poll() {
    if (IsIdle()) {
        return;
    }
    for (const auto& transfer : _transfers) {
        transfer->Start();
    }
    Advance();

    // Taken out first, because a callback may send the next request.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : _transfers) {
        if (transfer->IsFinished()) {
            finished.push_back(std::move(transfer));
        }
    }
    // Moving a finished transfer out left a null in its place; the rest keep their order.
    std::erase(_transfers, nullptr);
    for (const auto& transfer : finished) {
        transfer->CallBack();
    }
}

void CurlHttpClient::WaitUntilIdle() {
    // Bounded, so that the time-outs of a silent server run side by side and do not add up.
    constexpr std::chrono::milliseconds HeadStart(500);

    // Each transfer has up to 500 ms before the next one starts, and less if it finishes sooner.
    // Three requests to a silent server with time-outs of 10 seconds take about 11 seconds, not
    // 30.
    for (const auto& transfer : _transfers) {
        const auto headStartEnd = std::chrono::steady_clock::now() + HeadStart;
        transfer->Start();
        while (!transfer->IsFinished() && std::chrono::steady_clock::now() < headStartEnd) {
            AwaitActivity();
        }
    }
    while (!std::ranges::all_of(_transfers, &Transfer::IsFinished)) {
        AwaitActivity();
    }
}

void CurlHttpClient::Advance() {
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (const auto& transfer : _transfers) {
            if (message->msg == CURLMSG_DONE && transfer->Uses(message->easy_handle)) {
                transfer->Finish(message->data.result);
            }
        }
    }
}

void CurlHttpClient::AwaitActivity() {
    constexpr int LongestWaitMilliseconds = 50;
    // Returns early on socket activity. The limit lets WaitUntilIdle look at its head start again
    // even when nothing arrives.
    curl_multi_poll(_multi, nullptr, 0, LongestWaitMilliseconds, nullptr);
    Advance();
}

}  // namespace glintfall
