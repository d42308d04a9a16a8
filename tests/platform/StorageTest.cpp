/*
 * Tests the settings store and the data folder against real files: what reaches the disk and when,
 * and what happens if the disk is full, a file is damaged or a folder belongs to others. Each
 * fixture test works in its own temporary folder. Many checks open a second store on the same
 * path, because that sees only what was written to the file and not what the first store still
 * holds back.
 */
#include <csignal>
#include <cstdlib>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/Files.h"
#include "platform/DataFolder.h"
#include "platform/SqliteSettingsStore.h"
#include "support/base/LogCapture.h"

namespace glintfall {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// While it lives, no file of this process can be written to.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which would end the process. With the signal
    // ignored, the write fails with an error that the code under test can handle.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops to zero. The hard limit stays as it was, since an unprivileged
        // process could not raise it again in the destructor.
        const rlimit nothing{0, _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit is lifted first; with the old handler back too early, a write in between could
        // still end the process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _limit{};
};

struct StorageTest : testing::Test {
    TemporaryFolder temporary;
    fs::path file = temporary.Path() / "settings.db";
    LogCapture log;
};

TEST_F(StorageTest, WritesReachTheFileTogetherAndKeepTheirTypes) {
    // The length is given because the text contains a zero byte, where a plain C string would end.
    // The quote tests the escaping and the last byte is not valid UTF-8.
    const std::string odd("'); DROP TABLE settings; --\0\xff", 29);
    SqliteSettingsStore store(file);
    store.SetInt("gone", 1);
    store.Commit();
    store.DeleteKey("gone");
    store.SetInt("number", -12);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString(odd, odd);
    // Before the commit the file still shows the old state: the new number is absent and the
    // deleted key is present.
    EXPECT_FALSE(SqliteSettingsStore(file).HasKey("number"));
    EXPECT_TRUE(SqliteSettingsStore(file).HasKey("gone"));

    store.Commit();
    const SqliteSettingsStore reopened(file);
    EXPECT_FALSE(reopened.HasKey("gone"));
    EXPECT_EQ(reopened.GetInt("number"), -12);
    EXPECT_EQ(reopened.GetString("digits"), "12");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString(odd), odd);
}

TEST_F(StorageTest, ACommitThatFailsHalfWayStoresNothing) {
    SqliteSettingsStore store(file);
    // The trigger needs the settings table, so the store must have been opened first. It refuses
    // only "goods", which leaves "coins" as the write that has to be undone with it.
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'goods' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    store.SetInt("coins", 130);
    store.SetInt("goods", 1);
    store.Commit();
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(SqliteSettingsStore(file).HasKey("coins"));
}

TEST_F(StorageTest, AFlushLeavesNothingInTheLogAlone) {
    SqliteSettingsStore store(file);
    store.SetInt("coins", 7);
    ASSERT_TRUE(store.Flush());
    // Only the main file is copied, so a value still waiting in a file beside it would be absent
    // from the copy.
    fs::copy_file(file, temporary.Path() / "copy.db");
    EXPECT_EQ(SqliteSettingsStore(temporary.Path() / "copy.db").GetInt("coins"), 7);
    EXPECT_TRUE(SqliteSettingsStore(SqliteSettingsStore::InMemory).Flush());
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndCostsNothingWhenItClears) {
    {
        SqliteSettingsStore store(file);
        store.SetInt("coins", 7);
        bool flushed = true;
        {
            const FullDisk full;
            store.Commit();
            flushed = store.Flush();
        }
        // The result is checked after the limit is lifted, as a failure message bound for a file
        // could not be written under it.
        EXPECT_FALSE(flushed);
        EXPECT_EQ(log.Lines().size(), 1U);
    }
    const auto openOnFullDisk = [&] {
        const FullDisk full;
        const SqliteSettingsStore store(file);
    };
    EXPECT_THAT(openOnFullDisk, ThrowsMessage<std::runtime_error>(HasSubstr("Cannot open")));
    // Nothing above repeats the failed commit, yet the value must have reached the file by the
    // time the store was destroyed.
    EXPECT_EQ(SqliteSettingsStore(file).GetInt("coins"), 7);
}

TEST_F(StorageTest, AnUnreadableFileIsMovedAsideBesideTheEarlierOnes) {
    // The temporary store is destroyed at the end of this statement and writes the value without a
    // commit. The 20,000 bytes spread the file over several pages, so that the last case below can
    // spoil the second and leave the first intact.
    SqliteSettingsStore(file).SetString("userInfo", std::string(20'000, 'x'));
    const std::string sound = ReadFile(file).value();
    constexpr size_t PageSize = 4096;
    // The damage is a file that was never a database, one cut in half and one with a page
    // overwritten. The suffix counts up because the files moved aside in earlier rounds stay where
    // they are.
    const std::pair<std::string, const char*> cases[] = {
        {"not a database at all", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged-2"},
        {std::string(sound).replace(PageSize, PageSize, PageSize, '\x5a'), ".damaged-3"},
    };
    for (const auto& [content, suffix] : cases) {
        SCOPED_TRACE(suffix);
        ASSERT_TRUE(WriteFile(file, content));
        SqliteSettingsStore store(file);
        EXPECT_FALSE(store.HasKey("userInfo"));
        store.SetInt("coins", 7);
        EXPECT_TRUE(store.Flush());
        EXPECT_TRUE(ReadFile(file.string() + suffix) == content);
        EXPECT_TRUE(log.Contains(file.string() + suffix));
    }
}

TEST_F(StorageTest, TheDataFolderIsPrivateAndHeldByOneCopyAtATime) {
    const fs::path path = temporary.Path() / "share" / "glintfall";
    {
        const DataFolder folder(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { DataFolder{path}; }, ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
    }
    // The first holder is gone by now, so the folder can be taken again, and doing so narrows the
    // widened permissions back to the owner.
    fs::permissions(path, fs::perms::all);
    const DataFolder again(path);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST_F(StorageTest, AFolderThatCannotBeOursIsRefusedAndLeftAsItWas) {
    ASSERT_TRUE(WriteFile(file, "in the way"));
    EXPECT_THAT([&] { DataFolder{file}; }, ThrowsMessage<std::runtime_error>(HasSubstr("cannot be written")));

    // Open to everyone with the sticky bit set is how a shared temporary folder looks. Tightening
    // it would lock out its other users, so the permissions must survive the refusal.
    const fs::perms shared = fs::perms::all | fs::perms::sticky_bit;
    fs::permissions(temporary.Path(), shared);
    EXPECT_THAT([&] { DataFolder{temporary.Path()}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("shared")));
    EXPECT_EQ(fs::status(temporary.Path()).permissions(), shared);
}

TEST(DataFolderDeathTest, TheDefaultFollowsTheEnvironment) {
    const auto printDefaults = [] {
        setenv("HOME", "/home/ada", 1);
        // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the default under HOME is
        // used.
        for (const char* dataHome : {"/data", "relative"}) {
            setenv("XDG_DATA_HOME", dataHome, 1);
            fmt::print(stderr, "{};", DataFolder::DefaultPath().string());
        }
        _exit(0);
    };
    // In a process of its own, so that the other tests keep their environment.
    EXPECT_EXIT(printDefaults(), testing::ExitedWithCode(0),
                "/data/glintfall;/home/ada/.local/share/glintfall;");
}

}  // namespace
}  // namespace glintfall
