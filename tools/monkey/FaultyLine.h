// The way to a real server, without sockets: its delays pass in game time, and it breaks on request.
#pragma once

#include <list>
#include <optional>

#include "base/Random.h"
#include "online/services/HttpClient.h"
#include "server/ServerApi.h"

namespace glintfall {

class FaultyLine final : public HttpClient {
public:
    enum class Fault {
        None,
        Down,
        /// Up to some seconds each way, so that replies overtake each other and some come too late.
        Slow,
        /// The server acts, but its reply is mangled.
        Garbage,
        /// Any of the above, request by request.
        Flaky,
    };

    static constexpr std::string_view Address = "http://server.invalid";

    FaultyLine(ServerApi& server, uint64_t seed) : _server(server), _random(seed) {}

    void SetFault(Fault fault) { _fault = fault; }
    void Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) override;
    /// Once a frame.
    void Advance(double seconds);
    /// The app has ended, and its connections with it.
    void HangUp() { _transfers.clear(); }

private:
    struct Transfer {
        HttpRequest request;
        Callback<const HttpResponse&> onCompleted;
        Fault fault = Fault::None;
        double arrivesAt = 0;
        double returnsAt = 0;
        bool timesOut = false;
        std::optional<HttpResponse> response;
    };

    HttpResponse Answer(const Transfer& transfer);
    void Mangle(HttpResponse& response);

    ServerApi& _server;
    Random _random;
    Fault _fault = Fault::None;
    double _now = 0;
    std::list<Transfer> _transfers;
};

}  // namespace glintfall
