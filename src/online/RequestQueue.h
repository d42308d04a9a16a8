// Keeps at most one live request for each operation name: the newest call wins, and an older one is never
// answered. Nothing is retried.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Scheduler.h"
#include "online/services/HttpClient.h"

namespace glintfall {

using ReplyHandler = std::function<void(const HttpResponse&)>;
/// Told why a request failed, in the words its operation chooses: an error text, a server's code or a body.
using ErrorHandler = std::function<void(const std::string&)>;

class RequestQueue : public Owner {
public:
    /// Runs when the request's turn has come. Giving nothing makes the request fail.
    using Builder = std::function<std::optional<HttpRequest>()>;
    /// Hears of every reply before its operation does, also one that a newer call has superseded, with the
    /// operation's name and the authorization that the request carried.
    using Listener =
        std::function<void(std::string_view name, const std::string& authorization, const HttpResponse&)>;

    RequestQueue(HttpClient& http, Scheduler& scheduler, Listener onReply = {})
        : _http(http), _scheduler(scheduler), _onReply(std::move(onReply)) {}

    void Send(std::string_view name, HttpRequest request, ReplyHandler onReply);
    /// For requests that write the profile, which must reach the server in the order they were made: each
    /// waits for the end of the one before it. One that is superseded while it waits is never sent.
    void SendInOrder(std::string_view name, Builder build, ReplyHandler onReply);
    /// Whatever runs or waits under that name is never answered. A transfer under way still goes on.
    void StopQueuedRequest(std::string_view name);

private:
    struct Waiting {
        std::string name;
        Builder build;
        Callback<const HttpResponse&> onReply;
    };

    Callback<const HttpResponse&> Supersede(std::string_view name, ReplyHandler onReply);
    void SendNextInOrder();
    void Transfer(std::string_view name, HttpRequest request,
                  std::function<void(const HttpResponse&)> onReply);

    HttpClient& _http;
    Scheduler& _scheduler;
    Listener _onReply;
    std::map<std::string, Scope, std::less<>> _requests;
    std::deque<Waiting> _waiting;
    bool _writing = false;
};

}  // namespace glintfall
