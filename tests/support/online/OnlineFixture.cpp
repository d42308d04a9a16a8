/*
 * Puts a tap between the game's network code and the HTTP client, and runs a session frame by
 * frame until its traffic has ended. The tap notes each request, then sends it, keeps it, or sends
 * it and keeps the reply, depending on how its address ends. Kept items wait in queues until the
 * test lets them go.
 */
#include "support/online/OnlineFixture.h"

#include <algorithm>

#include <fmt/core.h>

namespace glintfall {

void HttpTap::Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) {
    // Noted before the time-out is replaced, so `requests` shows the one that the caller asked
    // for.
    requests.push_back(request);
    request.timeoutSeconds = timeoutSeconds.value_or(request.timeoutSeconds);
    const auto endsLike = [&request](const std::string& end) { return request.url.ends_with(end); };
    if (_heldPathEnd && endsLike(*_heldPathEnd)) {
        _held.emplace_back(std::move(request), std::move(onCompleted));
    } else if (std::ranges::any_of(_heldReplyPathEnds, endsLike)) {
        curl.Send(std::move(request), {*this, [this, onCompleted](const HttpResponse& response) {
                                           _heldReplies.emplace_back(response, onCompleted);
                                       }});
    } else {
        curl.Send(std::move(request), std::move(onCompleted));
    }
}

void HttpTap::AnswerHeld(const HttpResponse& response) {
    // The callback is taken out of the queue before it runs, since it may send a request that is
    // held in turn. With nothing held, at() throws.
    const auto onCompleted = _held.at(0).second;
    _held.pop_front();
    onCompleted(response);
}

void HttpTap::Release() {
    _heldPathEnd.reset();
    for (; !_held.empty(); _held.pop_back()) {
        curl.Send(_held.back().first, _held.back().second);
    }
}

bool HttpTap::PassHeldReply() {
    if (_heldReplies.empty()) {
        return false;
    }
    const auto [response, onCompleted] = _heldReplies.front();
    _heldReplies.pop_front();
    onCompleted(response);
    return true;
}

std::vector<std::string> HttpTap::Lines() const {
    // Indexed by the value of the request's method, so the order must match that enumeration.
    constexpr const char* Methods[] = {"GET", "POST", "PUT", "DELETE"};
    constexpr std::string_view Base = "/api/";

    std::vector<std::string> lines;
    lines.reserve(requests.size());
    for (const HttpRequest& request : requests) {
        lines.push_back(fmt::format("{} {}", Methods[static_cast<int>(request.method)],
                                    request.url.substr(request.url.find(Base) + Base.size())));
    }
    return lines;
}

OnlineSession::OnlineSession(OnlineDevice& device, const std::string& serverUrl)
    : OnlineSession(device, ServerAddress::Remote(serverUrl)) {}

OnlineSession::OnlineSession(OnlineDevice& device, ServerAddress server)
    : PlayerSession(device), home(device), network(http, device.scheduler, player, std::move(server)) {
    // PlayerSession has already initialised the player with its recording pushes; this call hands
    // it the network instead.
    player.Init(network);
}

void OnlineSession::Run(double seconds) {
    for (long frames = VirtualClock::FramesIn(seconds); frames > 0; --frames) {
        http.curl.WaitUntilIdle();
        http.curl.Poll();
        home.RunFrames(1);
    }
}

void OnlineSession::Settle() {
    // A stand-in takes a frame for each answer.
    constexpr int QuietFrames = 5;
    // Any frame that ends with a request in flight sets the count back to 0, so the five quiet
    // frames must come in a row.
    for (int quiet = 0; quiet < QuietFrames; quiet = http.curl.IsIdle() ? quiet + 1 : 0) {
        Run(VirtualClock::FrameSeconds);
    }
}

void OnlineSession::LogIn() {
    network.Login(Note<const std::string&>("login failed"));
    Settle();
}

std::vector<std::string> OnlineSession::Outcomes() {
    Settle();
    return std::exchange(heard, {});
}

}  // namespace glintfall
