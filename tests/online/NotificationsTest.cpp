/*
 * Tests when a player is asked about notifications, what the server hears of the push
 * registration, and when reminders appear. The device, with its clock and globals, outlives the
 * session, so `Restart` models closing and reopening the game: whatever the new session still
 * knows came from the device or the server. Registrations are read from the recorded HTTP
 * requests, and shown reminders from the log.
 */
#include <gmock/gmock.h>

#include "support/base/LogCapture.h"
#include "support/online/OnlineFixture.h"
#include "support/server/LoopbackServer.h"

namespace glintfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NotificationState;

class NotificationsTest : public testing::Test {
protected:
    NotificationsTest() { Restart(); }

    // The old session is destroyed before the new one is built, so two sessions never use the
    // device at once. Handlers added through the old `s` go with it, and a test that needs them
    // must subscribe again.
    void Restart() {
        s.reset();
        s.emplace(device, server.Url());
    }

    /// The methods of the push registration requests since the last call.
    std::vector<std::string> Registrations() {
        // Requests still on their way must be recorded before the list is read. A line such as
        // "POST v1/profile/pushtoken" is then cut at its first blank to "POST".
        s->Settle();
        std::vector<std::string> methods;
        for (const std::string& line : s->http.Lines()) {
            if (line.ends_with("pushtoken")) {
                methods.push_back(line.substr(0, line.find(' ')));
            }
        }
        s->http.requests.clear();
        return methods;
    }

    bool IsShownAfter(TimeSpan span, int id) {
        // Clearing first means that only a reminder shown by this very jump counts, not one from
        // an earlier call.
        log.Clear();
        device.clock.Jump(span);
        s->Run(1);
        return log.Contains(fmt::format("Notification {}: Glintfall", id));
    }

    LogCapture log;
    LoopbackServer server;
    OnlineDevice device;
    // Declared last, so it is destroyed before the device and server it was built from.
    std::optional<OnlineSession> s;
};

TEST_F(NotificationsTest, ThePlayerIsAskedOnlyAtTheRightMoments) {
    struct Case {
        NotificationState state;
        int level;
        bool ask;
        bool built;
    };
    // At level 10, NONE gives no manager without asking, while at level 11 it does. UNAVAILABLE at
    // level 12 gives none even when the player is asked.
    const Case cases[] = {
        {NONE, 10, false, false},       {NONE, 1, true, true},          {NONE, 11, false, true},
        {AVAILABLE, 1, false, true},    {UNAVAILABLE, 10, true, false}, {UNAVAILABLE, 11, false, true},
        {UNAVAILABLE, 12, true, false},
    };
    for (const Case& each : cases) {
        // Level and state are set before the restart, so the new session finds them in place as it
        // starts.
        s->player.SetCurrentLevel(each.level);
        device.globals.SetNotificationsState(each.state);
        Restart();
        if (each.ask) {
            s->notifications.AskNotificationPermission();
        }
        // The pointer difference prints the index of the failing row.
        EXPECT_EQ(s->notifications.Manager() != nullptr, each.built) << &each - cases;
    }

    s->notificationService.SetOutcome(StandInOutcome::Cancel);
    device.globals.SetNotificationsState(NONE);
    s->notifications.AskNotificationPermission();
    EXPECT_EQ(device.globals.NotificationsState(), UNAVAILABLE);
}

TEST_F(NotificationsTest, TheServerHearsOfTheRegistrationOnlyWhenItChanges) {
    s->Listen(s->network.NotificationRegistered, "registered");
    s->notifications.AskNotificationPermission();
    EXPECT_THAT(Registrations(), ElementsAre("POST"));
    EXPECT_THAT(s->Outcomes(), ElementsAre("registered"));

    // The id is unchanged after the restart, so nothing is sent. A forced renewal deletes and
    // posts again, and a new id needs just one PUT.
    Restart();
    EXPECT_THAT(Registrations(), IsEmpty());
    s->notifications.RenewPushRegistration();
    EXPECT_THAT(Registrations(), ElementsAre("DELETE", "POST"));
    s->notificationService.RegistrationIdReported.Raise("another");
    EXPECT_THAT(Registrations(), ElementsAre("PUT"));
}

TEST_F(NotificationsTest, HandlersOutliveAReplacedManagerWhichHearsNothingMore) {
    s->Listen(s->notifications.ReceivedPushNotification, "push");
    s->notifications.AskNotificationPermission();
    // The manager is replaced as the level changes, while the handler subscribed beforehand must
    // go on working.
    s->player.SetCurrentLevel(2);
    s->player.SetCurrentLevel(3);
    s->notificationService.SetBadge(5);

    s->notificationService.NotificationsReceived.Raise();
    s->notificationService.NotificationClicked.Raise();
    EXPECT_THAT(s->heard, ElementsAre("push"));
    // One click lowers the badge from 5 to 4. A replaced manager that still listened would lower
    // it again, and would also add a second "push".
    EXPECT_EQ(s->notificationService.Badge(), 4);
}

TEST_F(NotificationsTest, RemindersSurviveARestartAndAreShownOnceWhenDue) {
    s->player.SetCurrentLevel(100);
    s->player.SetLives(3);
    device.clock.Jump(TimeSpan::FromMinutes(5));
    s->notifications.ScheduleReminders();
    Restart();

    // Nothing after 34 minutes but shown at 35, counted from the scheduling and not from the
    // five-minute jump before it.
    EXPECT_FALSE(IsShownAfter(TimeSpan::FromMinutes(34), Globals::NotificationLifeFullId));
    EXPECT_TRUE(IsShownAfter(TimeSpan::FromMinutes(1), Globals::NotificationLifeFullId));
    // These jumps add to the 35 minutes already passed: not yet shown at 47 h 35 min, shown by 48
    // h 35 min.
    EXPECT_FALSE(IsShownAfter(TimeSpan::FromHours(47), Globals::NotificationComebackId));
    EXPECT_TRUE(IsShownAfter(TimeSpan::FromHours(1), Globals::NotificationComebackId));
    Restart();
    // The empty span moves no time, so a reminder shown here could only be the old one repeated
    // after the restart.
    EXPECT_FALSE(IsShownAfter({}, Globals::NotificationComebackId));
}

TEST_F(NotificationsTest, ComingBackCancelsTheReminders) {
    s->notifications.AskNotificationPermission();
    s->notifications.ScheduleReminders();
    s->notifications.ClearReminders();
    // Three days lie well beyond the point at which the previous test sees this reminder.
    EXPECT_FALSE(IsShownAfter(TimeSpan::FromDays(3), Globals::NotificationComebackId));
}

}  // namespace
}  // namespace glintfall
