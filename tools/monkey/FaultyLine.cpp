/*
 * Plays the network between an HTTP client and a server in the same process, on a clock that moves
 * only in Advance. Send settles a transfer's fault and times at once and queues it; Advance lets
 * the server answer when the request arrives, and calls back when the reply is due. These are two
 * moments, so the server may have acted on a request whose sender sees a timeout.
 */
#include "monkey/FaultyLine.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "base/Text.h"
#include "monkey/Odds.h"

namespace glintfall {
namespace {

// Cuts the address off by its length alone, so the URL must begin with it. A rest of "/a?b=1&c=2"
// gives the path "/a" and the query b=1, c=2, with no percent-decoding here.
ApiRequest ToApiRequest(const HttpRequest& request) {
    // Indexed by the request's method, so the order must match that enum.
    constexpr const char* Methods[] = {"GET", "POST", "PUT", "DELETE"};
    const auto parts = Split(std::string_view(request.url).substr(FaultyLine::Address.size()), "?&");
    ApiRequest converted{.method = Methods[static_cast<size_t>(request.method)],
                         .path = std::string(parts.front()),
                         .body = request.body};
    for (const std::string_view parameter : parts | std::views::drop(1)) {
        const size_t equals = parameter.find('=');
        converted.query.emplace(parameter.substr(0, equals), parameter.substr(equals + 1));
    }
    for (const auto& [name, value] : request.headers) {
        if (name == "authorization") {
            converted.authorization = value;
        }
    }
    return converted;
}

HttpResponse WithStatus(int status, std::string body) {
    const bool failed = status != static_cast<int>(ApiStatus::Ok);
    return {status, std::move(body), failed ? fmt::format("HTTP status {}", status) : ""};
}

}  // namespace

void FaultyLine::Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) {
    constexpr Fault Flakes[] = {Fault::None, Fault::None, Fault::Down, Fault::Slow, Fault::Garbage};
    constexpr float SlowestSeconds = 4;
    constexpr int SilentOneIn = 6;

    // Even a transfer without delay waits for the next Advance, so the callback never runs inside
    // Send.
    Transfer transfer{.request = std::move(request),
                      .onCompleted = std::move(onCompleted),
                      .fault = _fault == Fault::Flaky ? _random.Pick(Flakes) : _fault,
                      .arrivesAt = _now,
                      .returnsAt = _now};
    if (transfer.fault == Fault::Slow) {
        const double deadline = _now + transfer.request.timeoutSeconds;
        transfer.arrivesAt = std::min(deadline, _now + _random.Range(0.f, SlowestSeconds));
        transfer.returnsAt = transfer.arrivesAt + _random.Range(0.f, SlowestSeconds);
        // With now 10, a timeout of 5 and arrival at 13, a return at 16 is past the deadline: the
        // sender hears of a timeout at 15, though the server has acted at 13.
        transfer.timesOut = OneIn(_random, SilentOneIn) || transfer.returnsAt > deadline;
        if (transfer.timesOut) {
            transfer.returnsAt = deadline;
        }
    }
    _transfers.push_back(std::move(transfer));
}

void FaultyLine::Advance(double seconds) {
    _now += seconds;
    // Taken out first, because a callback may send the next request.
    std::list<Transfer> finished;
    for (auto next = _transfers.begin(); next != _transfers.end();) {
        // The iterator moves on before the splice, which would otherwise carry it into the other
        // list.
        const auto transfer = next++;
        // A transfer never returns before it arrives, so this test, made first, fills the response
        // that the callback below dereferences. It also keeps the server from handling a request
        // twice.
        if (!transfer->response && transfer->arrivesAt <= _now) {
            transfer->response = Answer(*transfer);
        }
        if (transfer->returnsAt <= _now) {
            finished.splice(finished.end(), _transfers, transfer);
        }
    }
    for (const Transfer& transfer : finished) {
        transfer.onCompleted(transfer.timesOut ? HttpResponse{.error = "Timed out"} : *transfer.response);
    }
}

HttpResponse FaultyLine::Answer(const Transfer& transfer) {
    if (transfer.fault == Fault::Down) {
        return {.error = "No connection"};
    }
    // A mangled transfer gets this far too, so the server's state changes even when the reply is
    // useless.
    ApiReply reply = _server.Handle(ToApiRequest(transfer.request));
    HttpResponse response = WithStatus(static_cast<int>(reply.status), std::move(reply.body));
    if (transfer.fault == Fault::Garbage) {
        Mangle(response);
    }
    return response;
}

void FaultyLine::Mangle(HttpResponse& response) {
    constexpr int Statuses[] = {200, 200, 200, 302, 401, 404, 500, 503};
    constexpr const char* Bodies[] = {
        "",
        "null",
        "{}",
        "[]",
        "[{}]",
        "[null, 7, \"x\"]",
        "-1e999",
        "\xff\xfe\x01",
        "<html><body>Please sign in to this network</body></html>",
        R"({"short": "{0} no such term"})",
        R"({"errors": ["no"], "short": 5, "user": []})",
        R"({"id": "x", "user": 1, "token": {}, "open": {}, "last": [], "creator": 0})",
    };
    constexpr int CutOneIn = 4;

    // A cut reply keeps its true status and loses the second half of its body: 9 bytes become 4.
    // Otherwise status and body are drawn apart, so an error page may come with a success status.
    if (OneIn(_random, CutOneIn)) {
        response.body.resize(response.body.size() / 2);
    } else {
        response = WithStatus(_random.Pick(Statuses), _random.Pick(Bodies));
    }
}

}  // namespace glintfall
