// glintfall-server as a host runs it: what it tells the host, what it refuses, and a clock that tests move.
#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <unistd.h>

#include "base/DateTime.h"
#include "base/Json.h"
#include "base/Text.h"
#include "support/e2e/HostedServer.h"
#include "support/online/RawServer.h"
#include "support/server/AccountCount.h"
#include "support/server/FirstVersion.h"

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
    for (const std::filesystem::path& file :
         {folder.Path() / "no such folder" / "server.db", notes, folder.Path()}) {
        SCOPED_TRACE(file);
        EXPECT_THAT(StartupError(file, 0),
                    AllOf(HasSubstr("status 1"), HasSubstr("database " + file.string() + ": "),
                          Not(HasSubstr("\n"))));
    }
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

TEST(ServerProgram, AServerThatCannotListenEndsTheHelperWithItsOwnError) {
    const TemporaryFolder folder;
    const HostedServer first(folder.Path() / "first.db", 0);
    EXPECT_THAT(StartupError(folder.Path() / "second.db", first.Port()),
                HasSubstr(fmt::format("Cannot listen on 127.0.0.1 port {}", first.Port())));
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
    EXPECT_THAT(upgraded.Said(), IsEmpty());
    EXPECT_EQ(VersionOf(firstVersion), 3);
    EXPECT_TRUE(KnowsAccount(upgraded, token));
}

TEST(ServerProgram, ASecondServerOnADatabaseIsRefusedWhileTheFirstServesOn) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    std::optional<HostedServer> first(std::in_place, database, 0);
    const std::string token = CreateAccount(*first);

    EXPECT_THAT(StartupError(database, 0), RefusesInOneLine(database, "another server is using it"));
    EXPECT_TRUE(KnowsAccount(*first, token));
    EXPECT_EQ(CountAccounts(database), 1);

    // The system drops the lock of a server that dies.
    first->Kill();
    const HostedServer next(database, 0);
    EXPECT_TRUE(KnowsAccount(next, token));
    EXPECT_EQ(CountAccounts(database), 1);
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

TEST(ServerProgram, RefusesADatabaseThatItCannotWriteAndLeavesNothingBesideIt) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::string token = MakeFirstVersion(database);
    // Root may write whatever the rights say, so then the server runs as nobody.
    std::vector<std::string> launcher;
    if (geteuid() == 0) {
        constexpr int Nobody = 65534;
        launcher = {"setpriv", fmt::format("--reuid={}", Nobody), fmt::format("--regid={}", Nobody),
                    "--clear-groups"};
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            ASSERT_EQ(chown(entry.path().c_str(), Nobody, Nobody), 0);
        }
        ASSERT_EQ(chown(folder.Path().c_str(), Nobody, Nobody), 0);
    }
    using std::filesystem::perms;
    std::filesystem::permissions(database, perms::owner_read);
    const auto before = Contents(folder.Path());

    EXPECT_THAT(StartupError(database, 0, launcher), RefusesInOneLine(database, "it cannot be written"));
    EXPECT_EQ(Contents(folder.Path()), before);

    std::filesystem::permissions(database, perms::owner_read | perms::owner_write);
    const HostedServer server(database, 0, {}, launcher);
    EXPECT_TRUE(KnowsAccount(server, token));
    EXPECT_EQ(VersionOf(database), 3);
}

TEST(ServerProgram, NamesADatabaseOfAnotherVersionAsTheNewDatabaseLineDoesAndLeavesItAsItWas) {
    const struct {
        int version;
        const char* refusal;
    } cases[] = {
        {4, "it was made by a newer version of glintfall-server"},
        {0, "it is not a database of this server"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.version);
        const TemporaryFolder folder;
        // As a host may give it, from the folder in which the server starts.
        const std::filesystem::path given = std::filesystem::relative(folder.Path() / "evening.db");
        const std::filesystem::path named = std::filesystem::absolute(given);
        {
            const HostedServer server(given, 0);
            EXPECT_THAT(server.Said(),
                        ElementsAre("Made a new database with no accounts: " + named.string()));
            CreateAccount(server);
        }
        SQLite::Database(named.string(), SQLite::OPEN_READWRITE)
            .exec(fmt::format("PRAGMA user_version = {}", each.version));
        const auto before = Contents(folder.Path());

        EXPECT_THAT(StartupError(given, 0), RefusesInOneLine(named, each.refusal));
        EXPECT_EQ(Contents(folder.Path()), before);
    }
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
