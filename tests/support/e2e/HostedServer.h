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
    int Pid() const { return _server.Pid(); }
    /// What it wrote to its standard error so far.
    std::string Errors() const;
    /// Ends it at once, as a crash or a power cut would.
    void Kill();
    void Signal(int signal);
    /// Its exit status, or 128 plus the signal that ended it.
    int Wait();

private:
    std::string ReadAddress();

    TemporaryFolder _folder;
    std::filesystem::path _errors = _folder.Path() / "errors";
    ChildProcess _server;
    std::vector<std::string> _said;
    std::string _address;
};

}  // namespace glintfall
