/*
 * Sends requests under operation names and drops the answers of those that a newer call has
 * replaced. Both ways of sending pass through `Supersede`, which binds the handler to the name's
 * scope, and `Transfer`, which tells the listener first. Ordered requests wait in a deque and are
 * built and sent one at a time.
 */
#include "online/RequestQueue.h"

#include <algorithm>

#include "base/Log.h"

namespace glintfall {

void RequestQueue::Send(std::string_view name, HttpRequest request, ReplyHandler onReply) {
    Transfer(name, std::move(request), Supersede(name, std::move(onReply)));
}

void RequestQueue::SendInOrder(std::string_view name, Builder build, ReplyHandler onReply) {
    _waiting.push_back({std::string(name), std::move(build), Supersede(name, std::move(onReply))});
    std::erase_if(_waiting, [](const Waiting& waiting) { return !waiting.onReply; });
    SendNextInOrder();
}

void RequestQueue::StopQueuedRequest(std::string_view name) {
    if (const auto found = _requests.find(name); found != _requests.end()) {
        found->second.Cancel();
    }
}

Callback<const HttpResponse&> RequestQueue::Supersede(std::string_view name, ReplyHandler onReply) {
    StopQueuedRequest(name);
    auto& [key, scope] = *_requests.try_emplace(std::string(name)).first;
    // Holding the key by reference works because entries are not erased and a map keeps its nodes
    // in place.
    return {scope, [&key, onReply = std::move(onReply)](const HttpResponse& response) {
                if (response.Failed()) {
                    Log::Warning("{} failed: {}", key, response.error);
                }
                onReply(response);
            }};
}

void RequestQueue::SendNextInOrder() {
    while (!_writing && !_waiting.empty()) {
        Waiting next = std::move(_waiting.front());
        _waiting.pop_front();
        // `Send` and `StopQueuedRequest` can cancel a waiting entry without taking it out of the
        // deque.
        if (!next.onReply) {
            continue;
        }
        std::optional<HttpRequest> request = next.build();
        if (!request) {
            _scheduler.Delay(*this, 0,
                             [onReply = next.onReply] { onReply({.error = "The request was held back"}); });
            continue;
        }
        _writing = true;
        // This callback belongs to the queue, not to the name's scope: a superseded transfer must
        // still clear `_writing`, or nothing behind it would be sent.
        Transfer(next.name, *std::move(request),
                 [this, onReply = next.onReply](const HttpResponse& response) {
                     // First, because it may change the account that the next one is for.
                     onReply(response);
                     // Until here, a `SendInOrder` called from the handler only queues its
                     // request.
                     _writing = false;
                     SendNextInOrder();
                 });
    }
}

void RequestQueue::Transfer(std::string_view name, HttpRequest request,
                            std::function<void(const HttpResponse&)> onReply) {
    // Read before the request is moved away below.
    const auto header = std::ranges::find(request.headers, "authorization", &HttpRequest::Header::first);
    std::string authorization = header == request.headers.end() ? "" : header->second;
    const auto onCompleted = [this, name = std::string(name), authorization = std::move(authorization),
                              onReply = std::move(onReply)](const HttpResponse& response) {
        if (_onReply) {
            _onReply(name, authorization, response);
        }
        onReply(response);
    };
    _http.Send(std::move(request), {*this, onCompleted});
}

}  // namespace glintfall
