// glintfall-server as a host runs it: what it tells the host, what it refuses, and a clock that tests move.
#include <algorithm>
#include <ctime>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "base/DateTime.h"
#include "base/Json.h"
#include "support/e2e/HostedServer.h"

namespace glintfall {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The error that the helper quotes when the server ends before it listens.
std::string StartupError(const std::filesystem::path& database, int port) {
    try {
        const HostedServer server(database, port);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "it listened";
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

TEST(ServerProgram, RefusesAPortOutsideSixteenBitsBeforeItMakesAnything) {
    const TemporaryFolder folder;
    const std::filesystem::path database = folder.Path() / "evening.db";
    const std::filesystem::path errors = folder.Path() / "errors";
    for (const char* port : {"65536", "-1", "99999999999999999999", "80x", " 80"}) {
        SCOPED_TRACE(port);
        ChildProcess server({ChildProcess::Built("glintfall-server"), "--db", database, "--port", port}, {},
                            errors);
        EXPECT_EQ(server.Wait(), 1);
        const std::string said = ReadFile(errors).value_or("");
        EXPECT_THAT(said, HasSubstr(fmt::format("--port: \"{}\"", port)));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1);
        EXPECT_FALSE(std::filesystem::exists(database));
    }
}

TEST(ServerProgram, AServerThatCannotListenEndsTheHelperWithItsOwnError) {
    const TemporaryFolder folder;
    const HostedServer first(folder.Path() / "first.db", 0);
    EXPECT_THAT(StartupError(folder.Path() / "second.db", first.Port()),
                HasSubstr(fmt::format("Cannot listen on 127.0.0.1 port {}", first.Port())));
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
