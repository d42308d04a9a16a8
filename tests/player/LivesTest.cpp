/*
 * Follows the lives of a player as they are lost, refilled by a timer of 1200 seconds, capped at a
 * capacity and credited for time away. The fixture's clock stands still until a test moves it:
 * Wait also runs the scheduler second by second, as in a running game, while Jump moves time
 * without any update, as when the game is away. Restarts are played by building a new session on
 * the same device. The last test applies the same clock to the daily ration of ads.
 */
#include <climits>

#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {
namespace {

struct LivesTest : testing::Test, PlayerFixture {
    /// One frame a second is enough for timers that count in seconds.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock.Advance(1);
            scheduler.Update();
        }
    }

    // Checks both sides of the moment: nothing may change up to one second before, and exactly one
    // life must arrive on the second itself.
    void ExpectNextLifeIn(int seconds) {
        const int before = player.Lives();
        Wait(seconds - 1);
        EXPECT_EQ(player.Lives(), before);
        Wait(1);
        EXPECT_EQ(player.Lives(), before + 1);
    }

    LogCapture quiet;
};

TEST_F(LivesTest, TheWaitStartsWithTheFirstLostLifeAndEndsWhenFull) {
    // Lives are full here, so these 500 seconds must not shorten the first wait.
    Wait(500);
    player.SetLives(4);
    EXPECT_EQ(player.TimeToNextLife(), "20:00 min");
    // 1200 - 446 = 754 seconds, which is 12:34.
    Wait(446);
    EXPECT_EQ(player.TimeToNextLife(), "12:34 min");

    // Losing another life does not restart the running wait, so the next one is still 754 seconds
    // off and only the one after takes the full 1200.
    player.SetLives(3);
    ExpectNextLifeIn(754);
    ExpectNextLifeIn(1200);

    const std::string countdown = player.TimeToNextLife();
    Wait(1300);
    EXPECT_EQ(player.TimeToNextLife(), countdown);
    EXPECT_EQ(LocalData::CreateFromJson(globals.LocalData()).Lives, 5);
    EXPECT_TRUE(pushes.profiles.empty());
}

TEST_F(LivesTest, LivesStayWithinTheCapacityAndAnAdLeavesTheTimerRunning) {
    std::vector<int> heard;
    const Scope scope;
    player.LivesChanged.Subscribe(scope, [&](int lives) { heard.push_back(lives); });
    // Starting from 5, the 6 is capped to 5 and the -1 is ignored, so neither is heard. Then come
    // 3, and 10 capped to 5.
    for (const int lives : {6, -1, 3, 10}) {
        player.SetLives(lives);
    }
    player.AddLivesForWatchingAds();
    player.SetLives(1);
    Wait(1000);
    // An ad gives two lives, from 1 to 3, and leaves 200 of the 1200 seconds to wait. The last ad
    // adds only one, as 4 + 2 is capped at 5.
    player.AddLivesForWatchingAds();
    ExpectNextLifeIn(200);
    player.AddLivesForWatchingAds();
    EXPECT_THAT(heard, testing::ElementsAre(3, 5, 1, 3, 4, 5));
}

TEST_F(LivesTest, ARaisedCapacityIsPushedAndStartsToFill) {
    // Time spent at full lives does not count towards the raised capacity; the wait starts with
    // the increase.
    Wait(700);
    player.IncreaseMaxLives();
    EXPECT_TRUE(pushes.profiles.at(0).extraData[0].hasExtraLifes);
    ExpectNextLifeIn(1200);
    player.RefillLives();
    EXPECT_EQ(player.Lives(), 16);
}

TEST_F(LivesTest, TimeAwayCountsByTheLocalCalendar) {
    const struct {
        const char* name;
        TimeSpan away;
        int zoneShiftHours;
        int lives;
        int nextLifeIn;
    } cases[] = {
        {"just short of a life", TimeSpan::FromSeconds(1199), 0, 0, 1},
        {"two lives and a half", TimeSpan::FromSeconds(3000), 0, 2, 600},
        {"the clock set back", TimeSpan::FromSeconds(-4000), 0, 0, 1600},
        {"summer time begins", TimeSpan::FromSeconds(300), 1, 3, 900},
        {"summer time ends", TimeSpan::FromSeconds(300), -1, 0, 2100},
        {"more seconds than 32 bits hold", TimeSpan::FromSeconds(int64_t{INT_MAX} + 1000), 0, 5, 0},
    };
    TimeSpan zone;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Going through full lives ends the wait of the previous case, so that losing them starts
        // a new one of 1200 seconds.
        player.RefillLives();
        player.SetLives(0);

        clock.Jump(each.away);
        zone = zone + TimeSpan::FromHours(each.zoneShiftHours);
        clock.ChangeUtcOffset(zone);
        // Coming back from a pause is what credits the time away, so the clock and the zone must
        // be set before it.
        lifeTicker.OnApplicationPause(false);

        EXPECT_EQ(player.Lives(), each.lives);
        if (!player.HasFullLives()) {
            ExpectNextLifeIn(each.nextLifeIn);
        }
    }
}

TEST(LivesAcrossRestartsTest, TheSameTimeAwayIsNotCountedTwice) {
    TestDevice device;
    PlayerSession(device).player.SetLives(1);
    // 45 minutes are 2700 seconds, two lives and 300 seconds over. The second session starts at
    // the same moment and must add nothing.
    device.clock.Jump(TimeSpan::FromMinutes(45));
    EXPECT_EQ(PlayerSession(device).player.Lives(), 3);
    EXPECT_EQ(PlayerSession(device).player.Lives(), 3);

    // A last time at the far end of the range must neither overflow nor take or give lives.
    device.globals.SetLastTimeLifeAdded(INT64_MAX);
    EXPECT_EQ(PlayerSession(device).player.Lives(), 3);
}

TEST_F(LivesTest, ASpentRationOfAdsComesBackAfterADay) {
    const struct {
        bool (Player::*isAvailable)();
        const char* countKey;
        int ration;
    } cases[] = {{&Player::IsRewardButtonAvailable, "RewardButtonCount", 10},
                 {&Player::IsRewardLevelButtonAvailable, "RewardLevelButtonCount", 5}};
    for (const auto& [isAvailable, countKey, ration] : cases) {
        SCOPED_TRACE(countKey);
        EXPECT_TRUE((player.*isAvailable)());
        EXPECT_EQ(store.GetInt(countKey), ration);

        // The ration is used up, and at exactly 24 hours it is still refused. One second more
        // brings it back in full.
        store.SetInt(countKey, 0);
        clock.Jump(TimeSpan::FromHours(24));
        EXPECT_FALSE((player.*isAvailable)());
        clock.Jump(TimeSpan::FromSeconds(1));
        EXPECT_TRUE((player.*isAvailable)());
        EXPECT_EQ(store.GetInt(countKey), ration);
    }
}

}  // namespace
}  // namespace glintfall
