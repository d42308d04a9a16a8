#include <chrono>
#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Files.h"
#include "platform/DataFolder.h"
#include "support/base/LogCapture.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

constexpr int StartCoins = 100'000'000;
constexpr int StartHammers = 5;
constexpr int Price = 70;

/// One purchase a frame. It saves the profile twice and a key of its own, and is reported once committed.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& path, int reports) noexcept {
    const DataFolder folder(path);
    TestDevice device(folder.SettingsFile());
    PlayerSession session(device);
    Player& player = session.player;
    while (write(reports, ".", 1) == 1 && player.PurchasedGoodsSuccessfully(Price)) {
        player.AddBoosters(BoosterType::Hammer, 1);
        player.SetTreasuresCollected(player.TreasuresCollected() + 1);
        device.store.Commit();
    }
    _exit(1);
}

/// Kills the buyer a random while after a random purchase, or while it is starting. Returns the purchases
/// that it had reported by then.
int RunAndKillBuyer(const std::filesystem::path& path, Random& random) {
    int reports[2] = {};
    const pid_t buyer = pipe(reports) == 0 ? fork() : -1;
    if (buyer < 0) {
        throw std::runtime_error("cannot start the buyer");
    }
    if (buyer == 0) {
        close(reports[0]);
        BuyUntilKilled(path, reports[1]);
    }
    close(reports[1]);

    int framesBegun = 0;
    char report = 0;
    // The buyer's own pace sets the while, so that kills fall all over a frame in a slow build as in a fast
    // one.
    using Stopwatch = std::chrono::steady_clock;
    Stopwatch::time_point lastReport = Stopwatch::now();
    Stopwatch::duration frame = std::chrono::milliseconds(20);
    for (const int awaited = random.Range(0, 8); framesBegun < awaited && read(reports[0], &report, 1) == 1;
         ++framesBegun) {
        frame = Stopwatch::now() - lastReport;
        lastReport += frame;
    }
    for (const auto moment = lastReport + frame * random.Range(0, 150) / 100; Stopwatch::now() < moment;) {
    }
    kill(buyer, SIGKILL);

    int status = 0;
    waitpid(buyer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    while (read(reports[0], &report, 1) == 1) {
        ++framesBegun;
    }
    close(reports[0]);
    return std::max(0, framesBegun - 1);
}

TEST(CrashTest, CoinsAndGoodsAddUpAfterEveryKill) {
    const TemporaryFolder temporary;
    {
        TestDevice device(DataFolder(temporary.Path()).SettingsFile());
        PlayerSession(device).player.SetCoins(StartCoins);
    }

    Random random(7);
    int bought = 0;
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const int reported = bought + RunAndKillBuyer(temporary.Path(), random);

        const LogCapture log;
        const DataFolder folder(temporary.Path());
        TestDevice device(folder.SettingsFile());
        const PlayerSession session(device);
        bought = session.player.BoosterHammerCount() - StartHammers;
        ASSERT_EQ(session.player.Coins(), StartCoins - bought * Price);
        ASSERT_EQ(session.player.TreasuresCollected(), bought);
        ASSERT_GE(bought, reported);
        ASSERT_LE(bought, reported + 1);
        ASSERT_TRUE(log.Lines(Log::Level::Warning).empty());
    }
    EXPECT_GT(bought, 0);
}

}  // namespace
}  // namespace glintfall
