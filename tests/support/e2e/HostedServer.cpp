/*
 * Starts the server program and holds the constructor back until it has printed its address, so
 * that a finished object can be connected to. The members depend on their order of declaration:
 * the folder and the error path must exist before the process starts, and _said before
 * ReadAddress() fills it.
 */
#include "support/e2e/HostedServer.h"

#include <csignal>
#include <stdexcept>

#include <fmt/core.h>

#include "base/Text.h"

namespace glintfall {
namespace {

std::vector<std::string> Arguments(const std::filesystem::path& database, int port,
                                   std::vector<std::string> options, std::vector<std::string> launcher) {
    std::vector<std::string> arguments = {ChildProcess::Built("glintfall-server"), "--db", database, "--port",
                                          std::to_string(port)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // Put in front of the program's path, so the launcher is what gets started, with the server's
    // command line as its arguments.
    arguments.insert(arguments.begin(), launcher.begin(), launcher.end());
    return arguments;
}

}  // namespace

HostedServer::HostedServer(const std::filesystem::path& database, int port, std::vector<std::string> options,
                           std::vector<std::string> launcher)
    : _server(Arguments(database, port, std::move(options), std::move(launcher)), {}, _errors),
      _address(ReadAddress()) {}

std::string HostedServer::Errors() const {
    return ReadFile(_errors).value_or("");
}

void HostedServer::Kill() {
    Signal(SIGKILL);
    // Without the wait, the dying process could still hold its port and database when this
    // returns.
    Wait();
}

void HostedServer::Signal(int signal) {
    kill(_server.Pid(), signal);
}

int HostedServer::Wait() {
    return _server.Wait();
}

int HostedServer::Port() const {
    // An address ending in ":4000" gives 4000; only the part after the last colon counts.
    return *ParseInt(Split(_address, ":").back());
}

std::string HostedServer::ReadAddress() {
    constexpr std::string_view Listening = "Listening on ";
    // An empty line stands for closed output, so the loop also ends if the program stops before
    // listening.
    for (std::string line = _server.ReadLine(); !line.empty(); line = _server.ReadLine()) {
        if (line.starts_with(Listening)) {
            return line.substr(Listening.size());
        }
        _said.push_back(line);
    }
    const int status = _server.Wait();
    throw std::runtime_error(fmt::format("glintfall-server ended with status {} before it listened: {}",
                                         status, Trim(ReadFile(_errors).value_or(""))));
}

}  // namespace glintfall
