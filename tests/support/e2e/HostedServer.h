// The server program, as a host runs it for an evening of versus games.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Files.h"
#include "support/base/ChildProcess.h"

namespace glintfall {

class HostedServer {
public:
    /// Another port each time with 0. `options` go after --db and --port, and `launcher`, such as a program
    /// that runs it as another user, before the program. Throws, quoting the server's error, if it stops
    /// before it listens.
    HostedServer(const std::filesystem::path& database, int port, std::vector<std::string> options = {},
                 std::vector<std::string> launcher = {});

    const std::string& Address() const { return _address; }
    int Port() const;
    /// What it printed before "Listening on".
    const std::vector<std::string>& Said() const { return _said; }
    /// Ends it at once, as a crash or a power cut would.
    void Kill();

private:
    std::string ReadAddress();

    TemporaryFolder _folder;
    std::filesystem::path _errors = _folder.Path() / "errors";
    ChildProcess _server;
    std::vector<std::string> _said;
    std::string _address;
};

}  // namespace glintfall
