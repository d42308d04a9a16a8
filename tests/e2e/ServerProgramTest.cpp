// glintfall-server as a host runs it: what it tells the host, what it refuses, and a clock that tests move.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <future>
#include <list>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/JsonWriter.h"
#include "base/Text.h"
#include "support/e2e/HostedServer.h"
#include "support/online/RawServer.h"
#include "support/server/AccountCount.h"
#include "support/server/FirstVersion.h"
#include "support/server/RawConnection.h"
#include "support/server/SecondVersion.h"

namespace glintfall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The error that the helper quotes when the server ends before it listens.
std::string StartupError(const std::filesystem::path& database, int port,
                         std::vector<std::string> launcher = {}) {
    try {
        const HostedServer server(database, port, {}, std::move(launcher));
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "it listened";
}

/// The server's one line when it refuses the database as it starts.
auto RefusesInOneLine(const std::filesystem::path& database, const std::string& reason) {
    return AllOf(HasSubstr("status 1"), HasSubstr(fmt::format("database {}: {}", database.string(), reason)),
                 Not(HasSubstr("\n")));
}

/// What a file holds, shown by its size and a hash when a comparison fails.
struct Bytes {
    std::optional<std::string> content;
    bool operator==(const Bytes&) const = default;
    friend void PrintTo(const Bytes& bytes, std::ostream* out) {
        *out << (bytes.content ? fmt::format("{} bytes, hash {:x}", bytes.content->size(),
                                             std::hash<std::string>()(*bytes.content))
                               : "unreadable");
    }
};

/// Each file's name and bytes.
std::map<std::string, Bytes> Contents(const std::filesystem::path& folder) {
    std::map<std::string, Bytes> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        contents[entry.path().filename()] = {ReadFile(entry.path())};
    }
    return contents;
}

/// Returns its token.
std::string CreateAccount(const HostedServer& server) {
    const httplib::Result reply =
        httplib::Client(server.Address()).Post("/api/v2/auth/createUser", "{}", "application/json");
    return Json::Parse(reply ? reply->body : "", "the reply")["token"]["Token"].AsString();
}

bool KnowsAccount(const HostedServer& server, const std::string& token) {
    const httplib::Result reply =
        httplib::Client(server.Address()).Get("/api/v1/profile", {{"Authorization", "Bearer " + token}});
    return reply && reply->status == 200;
}

/// A whole profile, as the game pushes it.
std::string Profile(int coins, const std::string& levelData = "[]") {
    return JsonObject()
        .Add("avatar", 1)
        .Add("coins", coins)
        .Add("currentLevel", 1)
        .Add("extraData", "[{}]")
        .Add("levelData", levelData)
        .Add("username", "")
        .Add("facebookId", "")
        .Add("fbImageUrl", "")
        .Add("fbName", "")
        .Text();
}

/// Returns the status, or 0 when no reply came.
int Push(httplib::Client& client, const std::string& token, const std::string& profile) {
    const httplib::Result reply = client.Post(
        "/api/v2/auth/updateUser", {{"Authorization", "Bearer " + token}}, profile, "application/json");
    return reply ? reply->status : 0;
}

int PushCoins(httplib::Client& client, const std::string& token, int coins) {
    return Push(client, token, Profile(coins));
}

/// The same push as bytes, for a client that sends them in parts.
std::string PushRequest(const std::string& token, int coins) {
    const std::string profile = Profile(coins);
    return fmt::format(
        "POST /api/v2/auth/updateUser HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
        token, profile.size(), profile);
}

/// The status of a raw reply; 0 when the connection ended without one.
int StatusOf(const std::string& reply) {
    constexpr std::string_view Head = "HTTP/1.1 ";
    if (reply.empty()) {
        return 0;
    }
    return reply.starts_with(Head) ? ParseInt(std::string_view(reply).substr(Head.size(), 3)).value_or(-1)
                                   : -1;
}

/// A connection that the server has taken, rather than one that still waits to be accepted.
RawConnection& Taken(std::list<RawConnection>& connections, int port) {
    RawConnection& connection = connections.emplace_back(port);
    connection.Send("GET /api/ping HTTP/1.1\r\n\r\n");
    EXPECT_THAT(connection.Receive(), testing::StartsWith("HTTP/1.1 200"));
    return connection;
}

/// Asks for the account's profile again and again, and never reads a reply: with a large profile, the
/// server's reply stops halfway, waiting for the client to take it.
void AskWithoutReading(RawConnection& client, const std::string& token) {
    constexpr int Requests = 24;
    std::string requests;
    for (int each = 0; each < Requests; ++each) {
        requests += fmt::format("GET /api/v1/profile HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n", token);
    }
    client.Send(requests);
}

int CoinsOf(const HostedServer& server, const std::string& token) {
    const httplib::Result reply =
        httplib::Client(server.Address()).Get("/api/v1/profile", {{"Authorization", "Bearer " + token}});
    return Json::Parse(reply ? reply->body : "", "the profile")["coins"].AsInt();
}

/// Whether a signal sent to the process waits to be taken.
bool IsPending(int pid, int signal) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", pid)).value_or("");
    constexpr std::string_view Shared = "ShdPnd:";
    for (const std::string_view line : Split(status, "\n")) {
        if (line.starts_with(Shared)) {
            const std::string mask(Trim(line.substr(Shared.size())));
            return (std::stoull(mask, nullptr, 16) >> (signal - 1) & 1) != 0;
        }
    }
    return false;
}

/// The lines in which the server told of requests that it failed to answer.
std::vector<std::string> FailureLines(const std::string& errors) {
    std::vector<std::string> lines;
    for (const std::string_view line : Split(errors, "\n")) {
        if (line.find("The server failed to answer") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    }
    return lines;
}

/// The version of the tables that this server makes.
constexpr int CurrentVersion = 4;

int VersionOf(const std::filesystem::path& database) {
    return SQLite::Database(database.string()).execAndGet("PRAGMA user_version").getInt();
}

/// A database of the first version with an account on it; returns the account's token.
std::string MakeFirstVersion(const std::filesystem::path& database) {
    std::string token;
    {
        const HostedServer server(database, 0);
        token = CreateAccount(server);
    }
    TakeBackToTheFirstVersion(database);
    return token;
}

/// A host's `sqlite3`, which holds the database's write lock for as long as it lives. A program of its own: a
/// lock of this process would be dropped whenever the test closes a descriptor of the file.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::filesystem::path& database)
        : _sqlite({"sqlite3", database.string()}) {
        _sqlite.WriteLine(".timeout 10000");
        _sqlite.WriteLine("BEGIN IMMEDIATE;");
        _sqlite.WriteLine("SELECT 'locked';");
        EXPECT_EQ(_sqlite.ReadLine(), "locked");
    }
    WriteLockHolder(const WriteLockHolder&) = delete;
    WriteLockHolder& operator=(const WriteLockHolder&) = delete;
    ~WriteLockHolder() {
        _sqlite.WriteLine("COMMIT;");
        _sqlite.Wait();
    }

private:
    ChildProcess _sqlite;
};

int Status(const httplib::Result& reply) {
    return reply ? reply->status : 0;
}

/// What a host sees of a file, whatever its name: whether the file is whole, and the coins of each account.
std::string Checked(const std::filesystem::path& database) {
    SQLite::Database file(database.string(), SQLite::OPEN_READONLY);
    std::string checked = file.execAndGet("PRAGMA integrity_check").getString();
    SQLite::Statement coins(file, "SELECT id, coins FROM accounts ORDER BY id");
    while (coins.executeStep()) {
        checked += fmt::format(" {}:{}", coins.getColumn(0).getInt(), coins.getColumn(1).getInt());
    }
    return checked;
}

std::filesystem::path WithSuffix(std::filesystem::path file, const char* suffix) {
    file += suffix;
    return file;
}

TEST(ServerProgram, SaysWhenItMakesANewDatabaseAndWhere) {
    const TemporaryFolder folder;
    const std::filesystem::path missing = folder.Path() / "evening.db";
    const std::filesystem::path empty = folder.Path() / "empty.db";
    ASSERT_TRUE(WriteFile(empty, ""));
    for (const std::filesystem::path& file : {missing, empty}) {
        EXPECT_THAT(HostedServer(file, 0).Said(),
                    ElementsAre("Made a new database with no accounts: " + file.string()));
    }
    EXPECT_THAT(HostedServer(missing, 0).Said(), IsEmpty());
}

TEST(ServerProgram, NamesADatabaseThatItCannotOpenAndLeavesItAsItWas) {
    const TemporaryFolder folder;
    const std::filesystem::path notes = folder.Path() / "notes.txt";
    const std::string someonesNotes = "Not a database, but somebody's notes.";
    ASSERT_TRUE(WriteFile(notes, someonesNotes));
    const std::filesystem::path dangling = folder.Path() / "current.db";
    std::filesystem::create_symlink(folder.Path() / "moved away.db", dangling);
    const std::filesystem::path looped = folder.Path() / "looped.db";
    std::filesystem::create_symlink(looped, looped);
    // SQLite would take a file shorter than its header for an empty database, and write one over it.
    const std::filesystem::path aZero = folder.Path() / "a zero.db";
    ASSERT_TRUE(WriteFile(aZero, std::string(1, '\0')));
    const std::filesystem::path zeros = folder.Path() / "zeros.db";
    ASSERT_TRUE(WriteFile(zeros, std::string(4096, '\0')));
    const std::filesystem::path noTables = folder.Path() / "no tables.db";
    SQLite::Database(noTables.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
        .exec("PRAGMA user_version = 7; VACUUM");
    const std::string notOfThisServer = "it is not a database of this server";
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {folder.Path() / "no such folder" / "server.db", "cannot make it: No such file or directory"},
        {notes, notOfThisServer},
        {aZero, notOfThisServer},
        {zeros, notOfThisServer},
        {noTables, notOfThisServer},
        {folder.Path(), "it is a folder"},
        {dangling, "it is a link to a file that does not exist"},
        {looped, "cannot open it: Too many levels of symbolic links"},
    };
    const auto before = Contents(folder.Path());
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file);
        EXPECT_THAT(StartupError(file, 0), RefusesInOneLine(file, reason));
    }
    EXPECT_EQ(Contents(folder.Path()), before) << "nothing made, also where the link points";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "no such folder"));
    EXPECT_EQ(ReadFile(notes), someonesNotes);
}

TEST(ServerProgram, RefusesAPortOutsideSixteenBitsOrAnEmptyPathBeforeItMakesAnything) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path errors = folder.Path() / "errors";
    const struct {
        std::string database;
        std::string port;
        std::string refused;
    } cases[] = {
        {database, "65536", "--port: \"65536\""},
        {database, "-1", "--port: \"-1\""},
        {database, "99999999999999999999", "--port: \"99999999999999999999\""},
        {database, "80x", "--port: \"80x\""},
        {database, " 80", "--port: \" 80\""},
        {"", "0", "--db: \"\""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.refused);
        ChildProcess server(
            {ChildProcess::Built("glintfall-server"), "--db", each.database, "--port", each.port}, {},
            errors);
        EXPECT_EQ(server.Wait(), 1);
        const std::string said = ReadFile(errors).value_or("");
        EXPECT_THAT(said, HasSubstr(each.refused));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_THAT(Contents(folder.Path()), ElementsAre(testing::Key("errors")));
    }
}

TEST(ServerProgram, SaysWhyItCannotListen) {
    const TemporaryFolder folder;
    const HostedServer first(folder.Path() / "first.db", 0);
    const RawServer portHolder;
    const int heldPort = *ParseInt(Split(portHolder.Url(), ":").back());
    // An address for documentation, which no machine has. Where the system lets a program listen on an
    // address that is not the machine's (net.ipv4.ip_nonlocal_bind), the server has it all the same.
    const std::string elsewhere = "192.0.2.1";
    const bool anyAddress = Trim(ReadFile("/proc/sys/net/ipv4/ip_nonlocal_bind").value_or("0")) == "1";
    const struct {
        std::string address;
        int port;
        std::string reason;
    } cases[] = {
        {"127.0.0.1", first.Port(), "another program is using the port"},
        {"127.0.0.1", heldPort, "another program is using the port"},
        {elsewhere, 0, anyAddress ? "" : "the address is not one of this machine's"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.address);
        std::string error;
        try {
            const HostedServer server(folder.Path() / "second.db", each.port, {"--bind", each.address});
        } catch (const std::runtime_error& refusal) {
            error = refusal.what();
        }
        if (each.reason.empty()) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_THAT(error, AllOf(HasSubstr("status 1"),
                                 HasSubstr(fmt::format("Cannot listen on {} port {}: {}", each.address,
                                                       each.port, each.reason)),
                                 Not(HasSubstr("\n"))));
    }
}

TEST(ServerProgram, AStartThatCannotListenLeavesTheDatabaseAsItWas) {
    const TemporaryFolder folder;
    const std::filesystem::path missing = folder.Path() / "missing.db";
    const std::filesystem::path firstVersion = folder.Path() / "first version.db";
    const std::string token = MakeFirstVersion(firstVersion);
    const auto before = Contents(folder.Path());
    {
        const RawServer portHolder;
        const int takenPort = *ParseInt(Split(portHolder.Url(), ":").back());
        for (const std::filesystem::path& database : {missing, firstVersion}) {
            EXPECT_THAT(StartupError(database, takenPort),
                        HasSubstr(fmt::format("Cannot listen on 127.0.0.1 port {}", takenPort)));
        }
    }
    EXPECT_EQ(Contents(folder.Path()), before);

    EXPECT_THAT(HostedServer(missing, 0).Said(),
                ElementsAre("Made a new database with no accounts: " + missing.string()));
    const HostedServer upgraded(firstVersion, 0);
    EXPECT_EQ(VersionOf(firstVersion), CurrentVersion);
    EXPECT_THAT(upgraded.Said(),
                ElementsAre(fmt::format("Upgraded the database from version 1 to version {}: {}",
                                        VersionOf(firstVersion), firstVersion.string())));
    EXPECT_TRUE(KnowsAccount(upgraded, token));
}

TEST(ServerProgram, ASecondServerOnADatabaseByAnyNameIsRefusedWhileTheFirstServesOn) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path symlink = folder.Path() / "current.db";
    const std::filesystem::path hardLink = folder.Path() / "hard link.db";
    std::filesystem::create_directory(folder.Path() / "old");
    std::optional<HostedServer> first(std::in_place, database, 0);
    std::vector<std::string> tokens = {CreateAccount(*first)};
    std::filesystem::create_symlink(database, symlink);
    std::filesystem::create_hard_link(database, hardLink);

    for (const std::filesystem::path& name :
         {database, symlink, hardLink, folder.Path() / "old" / ".." / "evening.db",
          std::filesystem::relative(database)}) {
        SCOPED_TRACE(name);
        EXPECT_THAT(StartupError(name, 0),
                    RefusesInOneLine(std::filesystem::absolute(name), "another server is using it"));
        tokens.push_back(CreateAccount(*first));
    }
    for (const std::string& token : tokens) {
        EXPECT_TRUE(KnowsAccount(*first, token));
    }
    EXPECT_EQ(CountAccounts(database), std::ssize(tokens));

    // The system drops the lock of a server that dies.
    first->Kill();
    const HostedServer next(symlink, 0);
    for (const std::string& token : tokens) {
        EXPECT_TRUE(KnowsAccount(next, token));
    }
    EXPECT_EQ(SQLite::Database(database.string()).execAndGet("PRAGMA integrity_check").getString(), "ok");
}

// A restored copy put in the place of the file, and the file moved away, while the server runs: the new file
// by the old name would share the served file's -wal and -shm files, and lose what the server acknowledged.
TEST(ServerProgram, AFileInThePlaceOfOneThatIsServedOrOfAnEarlierServersIsNotServedBesideIt) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path symlink = folder.Path() / "current.db";
    const std::filesystem::path copy = folder.Path() / "copy.db";
    const std::filesystem::path moved = folder.Path() / "moved.db";
    const auto restore = [&] {
        SQLite::Database(database.string(), SQLite::OPEN_READONLY)
            .exec("VACUUM INTO '" + copy.string() + "'");
        std::filesystem::rename(copy, database);
    };
    const struct {
        const char* what;
        std::filesystem::path served;
        std::function<void()> change;
        std::filesystem::path second;
    } cases[] = {
        {"a restored copy", database, restore, database},
        {"a restored copy, served through a link", symlink, restore, database},
        {"a restored copy, started through a link", database, restore, symlink},
        {"the file moved away", database, [&] { std::filesystem::rename(database, moved); }, database},
        {"the file moved away, started by its new name", database,
         [&] { std::filesystem::rename(database, moved); }, moved},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        std::filesystem::create_symlink(database, symlink);
        HostedServer(database, 0);  // So that the link leads to it.
        const HostedServer first(each.served, 0);
        const std::string token = CreateAccount(first);
        each.change();
        const auto before = Contents(folder.Path());

        EXPECT_THAT(StartupError(each.second, 0),
                    RefusesInOneLine(each.second, "another server is using it"));
        EXPECT_EQ(Contents(folder.Path()), before);
        httplib::Client client(first.Address());
        EXPECT_EQ(PushCoins(client, token, 700), 200);
        EXPECT_EQ(CoinsOf(first, token), 700);
    }
}

// Servers of earlier versions locked an empty FILE-lock beside the database.
TEST(ServerProgram, AServerOfAnEarlierVersionAndThisOneKeepEachOtherOffAFileOfOneName) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path lockFile = WithSuffix(database, "-lock");
    std::optional<HostedServer> server(std::in_place, database, 0);
    const int earlier = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    ASSERT_GE(earlier, 0);
    EXPECT_NE(flock(earlier, LOCK_EX | LOCK_NB), 0) << "while this version serves it";
    server.reset();

    ASSERT_EQ(flock(earlier, LOCK_EX | LOCK_NB), 0);
    EXPECT_THAT(StartupError(database, 0), RefusesInOneLine(database, "another server is using it"));
    close(earlier);
    EXPECT_THAT(HostedServer(database, 0).Said(), IsEmpty());
}

// After a kill the latest commits are in the -wal file of the name that the server was given, which a start
// by another name of the same file, a hard link or a bind mount, would not see.
TEST(ServerProgram, AStartByAnotherNameAfterAKillIsRefusedUntilTheNameWithTheLastCommitsServes) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path hardLink = folder.Path() / "hard link.db";
    std::optional<HostedServer> server(std::in_place, database, 0);
    std::filesystem::create_hard_link(database, hardLink);
    std::vector<std::string> tokens;
    for (int coins = 1; coins <= 5; ++coins) {
        tokens.push_back(CreateAccount(*server));
        httplib::Client client(server->Address());
        ASSERT_EQ(PushCoins(client, tokens.back(), 100 * coins), 200);
    }
    server->Kill();
    ASSERT_GT(std::filesystem::file_size(WithSuffix(database, "-wal")), 0U);
    const auto before = Contents(folder.Path());

    EXPECT_THAT(
        StartupError(hardLink, 0),
        RefusesInOneLine(hardLink, fmt::format("its server was last given it as {0} and did not stop, "
                                               "so its latest changes wait in {0}-wal: start the "
                                               "server on {0}",
                                               database.string())));
    EXPECT_EQ(Contents(folder.Path()), before);

    // A clean stop leaves no such trap.
    server.emplace(database, 0);
    const auto coinsOfAll = [&] {
        std::vector<int> coins;
        for (const std::string& token : tokens) {
            coins.push_back(CoinsOf(*server, token));
        }
        return coins;
    };
    EXPECT_THAT(coinsOfAll(), ElementsAre(100, 200, 300, 400, 500));
    server.reset();
    server.emplace(hardLink, 0);
    httplib::Client client(server->Address());
    ASSERT_EQ(PushCoins(client, tokens.front(), 150), 200);
    EXPECT_THAT(coinsOfAll(), ElementsAre(150, 200, 300, 400, 500));
    server->Kill();
    server.emplace(hardLink, 0);
    EXPECT_THAT(coinsOfAll(), ElementsAre(150, 200, 300, 400, 500));
    server.reset();
    EXPECT_EQ(Checked(database), "ok 1:150 2:200 3:300 4:400 5:500");
}

// A host's sqlite3 that holds the write lock.
TEST(ServerProgram, ReadsGoPastAnotherProgramsWriteAndEachWriteWaitsForItOnce) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const HostedServer server(database, 0);
    const std::string token = CreateAccount(server);
    const httplib::Headers signedIn = {{"Authorization", "Bearer " + token}};
    httplib::Client client(server.Address());
    ASSERT_EQ(PushCoins(client, token, 100), 200);
    const auto lockedAt = std::chrono::steady_clock::now();
    std::optional<WriteLockHolder> otherProgram(std::in_place, database);

    EXPECT_EQ(Status(client.Get("/api/ping")), 200);
    EXPECT_EQ(CoinsOf(server, token), 100);
    EXPECT_EQ(Status(client.Get("/api/v1/games", signedIn)), 200);
    EXPECT_EQ(Status(client.Post("/api/v1/games/history", signedIn, "{}", "application/json")), 200);

    // Each waits the busy time of 2 s from its arrival; one behind another, they would take eight times as
    // long. The bound leaves a slow machine 2 s more.
    constexpr int Writes = 8;
    std::vector<std::future<int>> writes;
    for (int each = 0; each < Writes; ++each) {
        writes.push_back(std::async(std::launch::async, [&, each] {
            httplib::Client own(server.Address());
            return each % 2 == 0 ? PushCoins(own, token, 200)
                                 : Status(own.Post("/api/v1/games", signedIn, "{}", "application/json"));
        }));
    }
    for (std::future<int>& write : writes) {
        EXPECT_EQ(write.get(), 500);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - lockedAt, std::chrono::seconds(4));

    // Long enough for the housekeeping of each second to have waited its busy time, had it taken the lock
    // with nothing to write.
    std::this_thread::sleep_until(lockedAt + std::chrono::milliseconds(3500));
    otherProgram.reset();
    EXPECT_EQ(PushCoins(client, token, 300), 200);
    EXPECT_EQ(CoinsOf(server, token), 300);
    EXPECT_THAT(server.Errors(), Not(HasSubstr("keep its games up to date")));
}

TEST(ServerProgram, AStartWhileAnotherProgramWritesServesOrNamesTheFile) {
    const TemporaryFolder folder;
    const std::filesystem::path upToDate = folder.Path() / "evening.db";
    std::string token;
    {
        const HostedServer server(upToDate, 0);
        token = CreateAccount(server);
    }
    const std::filesystem::path toUpgrade = folder.Path() / "first version.db";
    MakeFirstVersion(toUpgrade);

    {
        const WriteLockHolder otherProgram(upToDate);
        const HostedServer server(upToDate, 0);
        EXPECT_TRUE(KnowsAccount(server, token));
    }
    const WriteLockHolder otherProgram(toUpgrade);
    const auto before = Contents(folder.Path());
    EXPECT_THAT(StartupError(toUpgrade, 0),
                RefusesInOneLine(toUpgrade, "another program has held its write lock for more than 2 s"));
    EXPECT_EQ(Contents(folder.Path()), before);
}

// The server of the second version gave every turn under way 10 minutes from its own start, and stored
// nothing of it: after it came back and served a minute, the turn that its stop cut was still Amber's.
TEST(ServerProgram, AnUpgradeKeepsEveryTurnThatTheServerOfTheSecondVersionHeld) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path offset = folder.Path() / "clock offset";
    SecondVersion::MakeAt(database);
    const auto setClockTo = [&](ServerTime at) {
        ASSERT_TRUE(WriteFile(offset, std::to_string(at - std::time(nullptr))));
    };
    setClockTo(SecondVersion::LastServedAt + 60);
    const HostedServer server(database, 0, {"--clock-offset-file", offset});
    EXPECT_THAT(server.Said(), ElementsAre(HasSubstr("from version 2 to version")));

    setClockTo(SecondVersion::TurnStartedAt + 65 * 60);
    httplib::Client client(server.Address());
    const httplib::Result posted =
        client.Post(fmt::format("/api/v1/games/{}/result", SecondVersion::Game),
                    {{"Authorization", fmt::format("Bearer {}", SecondVersion::AmbersToken)}},
                    R"({"data":30})", "application/json");
    ASSERT_EQ(Status(posted), 200) << (posted ? posted->body : "");
    const Json game = Json::Parse(posted->body, "the game");
    EXPECT_TRUE(game["completed"].AsBool());
    EXPECT_EQ(game["wonId"].AsInt(), SecondVersion::Amber);
}

TEST(ServerProgram, OfTwoServersStartedTogetherOnADatabaseOneServes) {
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        const TemporaryFolder folder;
        const std::filesystem::path database = folder.Path() / "evening.db";
        std::optional<HostedServer> servers[2];
        std::string errors[2];
        {
            std::vector<std::jthread> starts;
            for (int each = 0; each < 2; ++each) {
                starts.emplace_back([&, each] {
                    try {
                        servers[each].emplace(database, 0);
                    } catch (const std::runtime_error& error) {
                        errors[each] = error.what();
                    }
                });
            }
        }
        ASSERT_NE(servers[0].has_value(), servers[1].has_value()) << errors[0] << errors[1];
        const int serving = servers[0] ? 0 : 1;
        EXPECT_THAT(errors[1 - serving], RefusesInOneLine(database, "another server is using it"));
        EXPECT_THAT(servers[serving]->Said(),
                    ElementsAre("Made a new database with no accounts: " + database.string()));
        EXPECT_TRUE(KnowsAccount(*servers[serving], CreateAccount(*servers[serving])));
    }
}

TEST(ServerProgram, RefusesADatabaseThatItCannotWriteOrReadAndLeavesNothingBesideIt) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::string token = MakeFirstVersion(database);
    // Root may read and write whatever the rights say, so then the server runs without those rights of root.
    std::vector<std::string> launcher;
    if (geteuid() == 0) {
        // The server keeps the parent-death signal with which it dies with the test.
        launcher = {"setpriv", "--inh-caps=-all", "--bounding-set=-dac_override,-dac_read_search",
                    "--pdeathsig=keep", "--"};
    }
    using std::filesystem::perms;
    std::filesystem::permissions(database, perms::owner_read);
    const auto before = Contents(folder.Path());

    EXPECT_THAT(StartupError(database, 0, launcher), RefusesInOneLine(database, "it cannot be written"));
    EXPECT_EQ(Contents(folder.Path()), before);
    std::filesystem::permissions(database, perms::none);
    EXPECT_THAT(StartupError(database, 0, launcher),
                RefusesInOneLine(database, "cannot open it: Permission denied"));
    EXPECT_EQ(Contents(folder.Path()), before);
    // SQLite makes its -wal and -shm files beside the database.
    std::filesystem::permissions(database, perms::owner_read | perms::owner_write);
    std::filesystem::permissions(folder.Path(), perms::owner_read | perms::owner_exec);
    EXPECT_THAT(StartupError(database, 0, launcher),
                RefusesInOneLine(database, fmt::format("its folder {} cannot be written: Permission denied",
                                                       folder.Path().string())));
    std::filesystem::permissions(folder.Path(), perms::owner_all);
    EXPECT_EQ(Contents(folder.Path()), before);

    const HostedServer server(database, 0, {}, launcher);
    EXPECT_TRUE(KnowsAccount(server, token));
    EXPECT_EQ(VersionOf(database), CurrentVersion);
}

TEST(ServerProgram, NamesADatabaseOfAnotherVersionOrProgramOrADamagedOneAsTheNewDatabaseLineDoes) {
    const struct {
        const char* change;
        const char* refusal;
        bool ofAnotherProgram = false;
    } cases[] = {
        {"PRAGMA user_version = 5", "it was made by a newer version of glintfall-server"},
        {"PRAGMA user_version = 0", "it is not a database of this server"},
        {"PRAGMA user_version = 7", "it is not a database of this server", true},
        {"DROP TABLE server", "no such table: server"},
    };
    static_assert(CurrentVersion == 4, "the newer version above");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.change);
        const TemporaryFolder folder;
        // As a host may give it, from the folder in which the server starts.
        const std::filesystem::path given = std::filesystem::relative(folder.Path() / "evening.db");
        const std::filesystem::path named = std::filesystem::absolute(given);
        if (each.ofAnotherProgram) {
            SQLite::Database(named.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                .exec("CREATE TABLE recipes (name TEXT, steps TEXT)");
        } else {
            const HostedServer server(given, 0);
            EXPECT_THAT(server.Said(),
                        ElementsAre("Made a new database with no accounts: " + named.string()));
            CreateAccount(server);
        }
        SQLite::Database(named.string(), SQLite::OPEN_READWRITE).exec(each.change);
        const auto before = Contents(folder.Path());

        EXPECT_THAT(StartupError(given, 0), RefusesInOneLine(named, each.refusal));
        EXPECT_EQ(Contents(folder.Path()), before);
    }
}

TEST(ServerProgram, SaysAFailureThatRepeatsOnceWithHowOftenAndServesOnOnceItIsOver) {
    const TemporaryFolder folder;
    const std::filesystem::path offset = folder.Path() / "clock offset";
    HostedServer server(folder.Path() / "evening.db", 0, {"--clock-offset-file", offset});
    const std::string token = CreateAccount(server);
    httplib::Client client(server.Address());
    ASSERT_EQ(PushCoins(client, token, 100), 200);

    // As a full disk does, the limit fails every write that reaches past it, the database's among them,
    // while the few lines of the server's own errors stay below it.
    constexpr rlim_t Limit = 4096;
    constexpr int Failures = 20;
    rlimit before{};
    const rlimit low{.rlim_cur = Limit, .rlim_max = RLIM_INFINITY};
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &low, &before), 0);
    for (int push = 1; push <= Failures; ++push) {
        EXPECT_EQ(PushCoins(client, token, 100 + push), 500);
    }
    ASSERT_EQ(prlimit(server.Pid(), RLIMIT_FSIZE, &before, nullptr), 0);
    EXPECT_EQ(PushCoins(client, token, 300), 200);
    EXPECT_EQ(CoinsOf(server, token), 300);

    ASSERT_TRUE(WriteFile(offset, "60"));
    EXPECT_EQ(PushCoins(client, token, 301), 200);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    const std::vector<std::string> said = FailureLines(server.Errors());
    ASSERT_THAT(said,
                ElementsAre(HasSubstr("The server failed to answer a request: "),
                            HasSubstr(fmt::format("The server failed to answer a request {} more times in ",
                                                  Failures - 1))));
    const std::string reason = said[0].substr(said[0].rfind(": ") + 2);
    EXPECT_THAT(said[1], testing::EndsWith("for the same reason: " + reason));
}

// The -wal file grows while a copy reads, and is cut back once the copy has ended, also when no write comes
// after it.
TEST(ServerProgram, ItsLogFallsBackOnceACopyThatHeldItHasEnded) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    std::filesystem::path log = database;
    log += "-wal";
    const HostedServer server(database, 0);
    const std::string token = CreateAccount(server);
    httplib::Client client(server.Address());
    constexpr std::uintmax_t Grown = 16 * 1024 * 1024;
    int coins = 0;
    {
        SQLite::Database copy(database.string(), SQLite::OPEN_READONLY);
        SQLite::Transaction reading(copy, SQLite::TransactionBehavior::DEFERRED);
        EXPECT_EQ(copy.execAndGet("SELECT count(*) FROM accounts").getInt(), 1);
        while (std::filesystem::file_size(log) < Grown && coins < 100'000) {
            ASSERT_EQ(PushCoins(client, token, ++coins), 200);
        }
        ASSERT_GE(std::filesystem::file_size(log), Grown);
    }

    // The server's housekeeping looks each second.
    for (int look = 0; look < 500 && std::filesystem::file_size(log) > 0; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(std::filesystem::file_size(log), 0U);
    EXPECT_EQ(CoinsOf(server, token), coins);
}

// Whatever the timing: a request that the stop cut gets no reply, never a refusal, which the game would take
// for the server's verdict on it; a change answered with 200 is kept; and clients that do not take their
// replies hold the stop up for a moment only.
TEST(ServerProgram, AStopAnswersWhatItFinishedCutsTheRestWithoutARefusalAndEndsWithinSeconds) {
    constexpr int Players = 6;
    constexpr int NotReading = 3;
    constexpr int WholeCoins = 1000;
    constexpr int CutCoins = 2000;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const TemporaryFolder folder;
        const std::filesystem::path database = folder.Path() / "evening.db";
        std::optional<HostedServer> server(std::in_place, database, 0);
        const int port = server->Port();
        std::list<RawConnection> whole;
        std::list<RawConnection> cut;
        std::list<RawConnection> others;
        // First, so that their replies have long come to a halt when the server is told to stop.
        const std::string reader = CreateAccount(*server);
        httplib::Client client(server->Address());
        ASSERT_EQ(Push(client, reader, Profile(0, std::string(900'000, 'x'))), 200);
        for (int each = 0; each < NotReading; ++each) {
            AskWithoutReading(Taken(others, port), reader);
        }
        std::vector<std::string> wholeTokens;
        std::vector<std::string> cutTokens;
        for (int each = 0; each < Players; ++each) {
            wholeTokens.push_back(CreateAccount(*server));
            cutTokens.push_back(CreateAccount(*server));
            Taken(whole, port);
            Taken(cut, port);
        }
        // Taken last: the server ends the connections' waits in the order in which it took them, so that the
        // end of this one's shows that the others' are over too.
        RawConnection& idle = Taken(others, port);

        // Another program's write keeps the whole requests under way until the stop has begun. Like any
        // program beside the server, it waits for the server's own writes to end before it begins.
        SQLite::Database otherProgram(database.string(), SQLite::OPEN_READWRITE, 10'000);
        SQLite::Transaction write(otherProgram, SQLite::TransactionBehavior::IMMEDIATE);
        std::vector<std::string> rests;
        auto wholeClient = whole.begin();
        auto cutClient = cut.begin();
        for (int each = 0; each < Players; ++each) {
            (wholeClient++)->Send(PushRequest(wholeTokens[each], WholeCoins + each));
            const std::string request = PushRequest(cutTokens[each], CutCoins + each);
            // The head and most of the body.
            const std::size_t sent = request.size() - 5;
            (cutClient++)->Send(request.substr(0, sent));
            rests.push_back(request.substr(sent));
        }
        // What has not reached the server when it is told to stop may be cut.
        const auto hasArrived = [](const RawConnection& each) { return each.Unreceived() == 0; };
        while (!std::ranges::all_of(whole, hasArrived) || !std::ranges::all_of(cut, hasArrived)) {
            std::this_thread::yield();
        }
        const auto signalled = std::chrono::steady_clock::now();
        server->Signal(signal);
        // The server ends a connection that waits for its next request once the stop has begun.
        EXPECT_EQ(idle.Receive(), "");
        cutClient = cut.begin();
        for (const std::string& rest : rests) {
            (cutClient++)->Send(rest);
        }
        write.commit();

        std::map<std::string, int> answered;
        wholeClient = whole.begin();
        cutClient = cut.begin();
        for (int each = 0; each < Players; ++each) {
            const int wholeStatus = StatusOf((wholeClient++)->Receive());
            EXPECT_THAT(wholeStatus, testing::AnyOf(200, testing::Ge(500))) << "a whole request";
            if (wholeStatus == 200) {
                answered[wholeTokens[each]] = WholeCoins + each;
            }
            const int cutStatus = StatusOf((cutClient++)->Receive());
            EXPECT_THAT(cutStatus, testing::AnyOf(0, 200, testing::Ge(500))) << "a request that the stop cut";
            if (cutStatus == 200) {
                answered[cutTokens[each]] = CutCoins + each;
            }
        }
        EXPECT_EQ(server->Wait(), 0);
        // A stop that waited for the clients that do not read would take the 20 s that the server gives a
        // client to take a reply. This is far below that, and far above the 2 s that a stop gives the replies
        // to go out.
        EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(10));

        server.emplace(database, 0);
        for (const auto& [token, coins] : answered) {
            EXPECT_EQ(CoinsOf(*server, token), coins);
        }
    }
}

// As `nohup` starts it: with SIGHUP ignored, which it then stays, so that the server outlives the terminal.
TEST(ServerProgram, StartedUnderNohupItOutlivesTheTerminal) {
    const TemporaryFolder folder;
    HostedServer server(folder.Path() / "evening.db", 0, {}, {"nohup"});
    std::list<RawConnection> connections;
    RawConnection& connection = Taken(connections, server.Port());
    server.Signal(SIGHUP);
    // Once the system has dealt with it, a server that took it would be stopping: the connection would end.
    while (IsPending(server.Pid(), SIGHUP)) {
        std::this_thread::yield();
    }
    connection.Send("GET /api/ping HTTP/1.1\r\n\r\n");
    EXPECT_THAT(connection.Receive(), testing::StartsWith("HTTP/1.1 200"));
    const std::string token = CreateAccount(server);
    EXPECT_TRUE(KnowsAccount(server, token));

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    const HostedServer next(folder.Path() / "evening.db", 0);
    EXPECT_TRUE(KnowsAccount(next, token));
}

/// How the test below tells the test program that it starts which database to serve.
constexpr const char* KilledTestsDatabase = "GLINTFALL_KILLED_TESTS_DATABASE";
constexpr std::string_view ServerStarted = "Server started: ";

// Not a test of its own: the next test runs it as a test program, which it then kills. It starts a server
// from a thread that ends at once, as tests that start servers together do, and waits.
TEST(ServerProgram, StartsAServerForTheNextTestToKillItsProgram) {
    const char* database = std::getenv(KilledTestsDatabase);
    if (database == nullptr) {
        return;
    }
    std::optional<HostedServer> server;
    {
        const std::jthread start([&] { server.emplace(database, 0); });
    }
    fmt::print("{}{} {}\n", ServerStarted, server->Pid(), server->Address());
    std::fflush(stdout);
    std::getchar();
}

// A test program that is killed alone, as a test runner does at its time-out, takes its server with it, so
// that no server is left holding a port and a database.
TEST(ServerProgram, AServerEndsWithTheTestProgramThatStartedIt) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path temporary = folder.Path() / "tmp";
    std::filesystem::create_directory(temporary);
    // The server, once it has lost its parent, comes to this process, which then sees how it ended.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ChildProcess test(
        {std::filesystem::read_symlink("/proc/self/exe"), "--gtest_brief=1",
         "--gtest_filter=ServerProgram.StartsAServerForTheNextTestToKillItsProgram"},
        {fmt::format("{}={}", KilledTestsDatabase, database.string()), "TMPDIR=" + temporary.string()});
    std::string line = test.ReadLine();
    while (!line.empty() && !line.starts_with(ServerStarted)) {
        line = test.ReadLine();
    }
    ASSERT_THAT(line, testing::StartsWith(ServerStarted));
    const std::vector<std::string_view> started = Split(std::string_view(line).substr(ServerStarted.size()));
    const int serverPid = *ParseInt(started.at(0));
    // It outlived the thread that started it.
    const httplib::Result ping = httplib::Client(std::string(started.at(1))).Get("/api/ping");
    EXPECT_EQ(ping ? ping->status : 0, 200);

    kill(test.Pid(), SIGKILL);
    EXPECT_EQ(test.Wait(), 128 + SIGKILL);
    // It ends at once. The bound only keeps a server that outlives its test program from holding this one
    // up for good.
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(serverPid, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (kill(serverPid, 0) == 0) {
        ADD_FAILURE() << "the server outlived its test program";
        kill(serverPid, SIGKILL);
        waitpid(serverPid, &status, 0);
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const HostedServer next(database, 0);
    EXPECT_THAT(next.Said(), IsEmpty());
}

TEST(ServerProgram, ItsClockRunsAheadByTheWholeSecondsInTheOffsetFile) {
    const TemporaryFolder folder;
    const std::filesystem::path offset = folder.Path() / "clock offset";
    const HostedServer server(folder.Path() / "evening.db", 0, {"--clock-offset-file", offset});
    httplib::Client client(server.Address());
    const auto aheadBy = [&client] {
        const httplib::Result reply = client.Post("/api/v2/auth/createUser", "{}", "application/json");
        const std::string created =
            Json::Parse(reply ? reply->body : "", "the reply")["user"]["createdAt"].AsString();
        const DateTime system = DateTime::FromUnixSeconds(std::time(nullptr));
        return (*DateTime::ParseIso(created) - system).TotalSeconds();
    };
    // The system's clock may pass a second between the two readings.
    constexpr int64_t Slack = 2;

    EXPECT_LE(std::abs(aheadBy()), Slack) << "with no file";
    const std::pair<const char*, int64_t> written[] = {{"3600\n", 3600}, {"-60", -60}, {"soon", 0},
                                                       {"12.5", 0},      {"", 0},      {" 900 ", 900}};
    for (const auto& [text, seconds] : written) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteFile(offset, text));
        EXPECT_LE(std::abs(aheadBy() - seconds), Slack);
    }
    std::filesystem::remove(offset);
    std::filesystem::create_directory(offset);
    EXPECT_LE(std::abs(aheadBy()), Slack) << "with a folder in its place";
}

}  // namespace
}  // namespace glintfall
