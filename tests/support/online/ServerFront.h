// A loopback address that stays the test's own while the servers behind it stop and start.
//
// The game knows a server by its address: the session, the name claim and the kept results belong to it. A
// test of "the same server, restarted" must keep that address, but a restarted server cannot safely bind the
// port that the last one gave up, since any other socket on the machine may take it meanwhile. So each server
// takes a free port, and the game talks to this address, which passes its requests on to whichever server is
// up.
#pragma once

#include <string>

#include "support/online/RawServer.h"

namespace glintfall {

class ServerFront {
public:
    /// Passes requests on to the server on that loopback port.
    explicit ServerFront(int port) { PointAt(port); }

    std::string Url() const { return _relay.Url(); }
    void PointAt(int port) { _relay.RespondWith(RawServer::Relay(port)); }
    /// Until the next `PointAt`, each connection is closed without a reply, as by a server that is down. Call
    /// it before the server stops, so that nothing is passed on to a port that is no longer its.
    void Close() { _relay.AnswerWith(""); }

private:
    RawServer _relay;
};

}  // namespace glintfall
