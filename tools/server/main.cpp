// glintfall-server: the game server as a program of its own, for players who want to meet on it.
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>

#include <fmt/core.h>
#include <sys/stat.h>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/Text.h"
#include "server/GameServer.h"

namespace glintfall {
namespace {

DateTime SystemUtcNow() {
    return DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

/// For tests, which move the server's clock without waiting: the system's time, ahead by the whole seconds
/// written in the file. It is read each time, and counts as 0 while it is missing or holds no such number.
std::function<DateTime()> ClockAheadBy(const std::filesystem::path& offsetFile) {
    return [offsetFile] {
        const std::optional<int64_t> offset = ParseInt64(Trim(ReadFile(offsetFile).value_or("")));
        return DateTime::FromUnixSeconds(SystemUtcNow().UnixSeconds() + offset.value_or(0));
    };
}

/// Where a mistyped path would make it, so that each line to the host names where the players' accounts are
/// kept.
std::filesystem::path Absolute(const std::filesystem::path& database) {
    return database == ":memory:" ? database : std::filesystem::absolute(database);
}

void CheckDatabase(const std::string& path) {
    if (path.empty()) {
        throw std::invalid_argument("\"\" names no file");
    }
}

bool IsIgnored(int signal) {
    struct sigaction action{};
    return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

/// Threads inherit the mask, so this comes before the server starts any. A closed terminal sends SIGHUP,
/// which stops the server as the others do, answering the requests under way; unless the server was started
/// with it ignored, as `nohup` does, to outlive the terminal. A blocked signal waits for `sigwait` even while
/// it is ignored, so such a SIGHUP is left unblocked, and the system drops it.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (!IsIgnored(SIGHUP)) {
        sigaddset(&signals, SIGHUP);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The database's writes then fail with an error, which fails the request alone, where the signal would
/// end the server at a limit on the size of files.
void FailWritesPastTheSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

int ServeUntilStopped(const GameServer::Options& options) {
    umask(S_IRWXG | S_IRWXO);  // The database is its owner's alone.
    const sigset_t stopSignals = BlockStopSignals();
    FailWritesPastTheSizeLimit();

    const GameServer server(options);
    if (server.MadeNewDatabase()) {
        fmt::print("Made a new database with no accounts: {}\n", options.database.string());
    }
    if (const std::optional<DatabaseUpgrade> upgrade = server.UpgradedDatabase()) {
        fmt::print("Upgraded the database from version {} to version {}: {}\n", upgrade->from, upgrade->to,
                   options.database.string());
    }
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
    std::string clockOffsetFile;

    CommandLine commandLine("glintfall-server",
                            "Accounts, friends, versus games and rankings for Glintfall.");
    commandLine.Option("--db", database, "The database file; made if it is missing")
        .Required()
        .Check(CheckDatabase);
    commandLine.Option("--port", options.port, "The port to listen on; 0 takes a free one")
        .Required()
        .Range(0, std::numeric_limits<std::uint16_t>::max());
    commandLine.Option("--bind", options.bindAddress,
                       "The address to listen on; 0.0.0.0 lets other machines in");
    commandLine.Option("--clock-offset-file", clockOffsetFile,
                       "For tests: the server's clock runs ahead by the whole seconds in this file, read at "
                       "each request");
    return commandLine.Run(argc, argv, [&] {
        options.database = Absolute(database);
        if (!clockOffsetFile.empty()) {
            options.utcNow = ClockAheadBy(clockOffsetFile);
        }
        return ServeUntilStopped(options);
    });
}
