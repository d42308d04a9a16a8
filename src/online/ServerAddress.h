// Where a game server is, and by which name its accounts are remembered.
#pragma once

#include <string>
#include <string_view>

namespace glintfall {

struct ServerAddress {
    /// Ends in "/api/".
    std::string baseUrl;
    /// The same for as long as it is the same server.
    std::string identity;

    /// From a host ("game.example.org", plain HTTP) or an http or https address. The test variant of a host
    /// listens on port 3030.
    static ServerAddress Remote(std::string_view address, bool testServer = false);
    /// Whether `Remote` reads the address as the http or https scheme, a host that a connection can reach
    /// (a name, an IPv4 address or a bracketed IPv6 address), a port of 1 to 65535 if any, and a path if any.
    static bool IsHttpAddress(std::string_view address);
    /// The server inside the game's own process, which has another port in every run.
    static ServerAddress BuiltIn(int port);
};

}  // namespace glintfall
