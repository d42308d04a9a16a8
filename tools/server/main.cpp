// glintfall-server: the game server as a program of its own, for players who want to meet on it.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>

#include <fmt/core.h>
#include <sys/stat.h>

#include "base/CommandLine.h"
#include "server/GameServer.h"

namespace glintfall {
namespace {

DateTime SystemUtcNow() {
    return DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

/// Threads inherit the mask, so this comes before the server starts any.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int ServeUntilStopped(const GameServer::Options& options) {
    umask(S_IRWXG | S_IRWXO);  // The database is its owner's alone.
    const sigset_t stopSignals = BlockStopSignals();

    const GameServer server(options);
    fmt::print("Listening on {}\n", server.Url());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}

}  // namespace
}  // namespace glintfall

int main(int argc, char** argv) {
    using namespace glintfall;
    GameServer::Options options{.utcNow = SystemUtcNow, .seed = std::random_device()()};
    std::string database;

    CommandLine commandLine("glintfall-server",
                            "Accounts, friends, versus games and rankings for Glintfall.");
    commandLine.Option("--db", database, "The database file; made if it is missing").Required();
    commandLine.Option("--port", options.port, "The port to listen on; 0 takes a free one").Required();
    commandLine.Option("--bind", options.bindAddress,
                       "The address to listen on; 0.0.0.0 lets other machines in");
    return commandLine.Run(argc, argv, [&] {
        options.database = database;
        return ServeUntilStopped(options);
    });
}
