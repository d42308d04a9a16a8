/*
 * Decides from the stored permission state and the current level when a notifications manager may
 * exist, and replaces it whenever that decision is made again and allows it. Until then the
 * reminder and registration calls do nothing. Leaving the game schedules a comeback reminder and,
 * if lives are missing, one for full lives; returning clears them. The manager's push event is
 * passed on, so subscribers here survive a replacement.
 */
#include "online/NotificationsController.h"

#include "player/Player.h"
#include "player/PlayerController.h"

namespace glintfall {
namespace {

constexpr const char* ReminderTitle = "Glintfall";

}  // namespace

NotificationsController::NotificationsController(NotificationService& service,
                                                 NetworkController& networkController, Player& player,
                                                 const Translator& terms)
    : _service(service), _networkController(networkController), _player(player), _terms(terms) {
    InitNotificationManager(false);
    _player.CurrentLevelChanged.Subscribe(*this, [this](int) { InitNotificationManager(false); });
}

void NotificationsController::RenewPushRegistration() {
    if (_manager) {
        _manager->UnregisterPushNotification();
        _manager->RegisteerForPushNotification();
    }
}

void NotificationsController::ScheduleReminders() {
    if (_manager) {
        CreateComebackNotification();
        ShowLivesNotification();
    }
}

void NotificationsController::ClearReminders() {
    if (_manager) {
        _manager->CancelLocalNotifications();
        _manager->ClearPushNotifications();
    }
}

// Each new manager needs its own subscription. When building is not allowed, a manager already
// held stays in place.
void NotificationsController::InitNotificationManager(bool ask) {
    if (MayBuildManager(ask)) {
        _manager = std::make_unique<NotificationsManager>(_service, _networkController, _player.GetGlobals());
        _manager->ReceivedPushNotification.Subscribe(*this, [this] { ReceivedPushNotification.Raise(); });
    }
}

// With no answer stored, level 10 needs `ask` and level 11 does not. After a refusal `ask` is
// ignored and only level 11 itself passes, so level 12 does not ask again. Once allowed, every
// call builds a new manager.
bool NotificationsController::MayBuildManager(bool ask) const {
    // At this level everyone is asked, even those who have said no.
    constexpr int AskingLevel = 11;

    switch (_player.GetGlobals().NotificationsState()) {
        case NotificationState::NONE: return ask || _player.CurrentLevel() >= AskingLevel;
        case NotificationState::UNAVAILABLE: return _player.CurrentLevel() == AskingLevel;
        case NotificationState::AVAILABLE: break;
    }
    return true;
}

void NotificationsController::CreateComebackNotification() {
    constexpr int VeteranLevel = 100;
    constexpr int DelayBelove100Level = 1;
    constexpr int DelayAbove100Level = 2;

    // Level 99 gives one day, or 86400 seconds; level 100 already gives two.
    const int days = _player.CurrentLevel() < VeteranLevel ? DelayBelove100Level : DelayAbove100Level;
    _manager->CreateScheduledNotification(TimeSpan::FromDays(days).TotalSeconds(), ReminderTitle,
                                          Globals::NotificationComebackId, _terms.Get("come_back"));
}

void NotificationsController::ShowLivesNotification() {
    const int64_t missing = int64_t{_player.MaxLives()} - _player.Lives();
    const TimeSpan elapsed =
        _player.GetGlobals().GetClock().Now() - DateTime::FromTicks(_player.GetLastTimeLifeAdded());
    // Time already spent on the next life is subtracted: 3 missing lives at 600 seconds each, with
    // 100 elapsed, give 1700. Full lives leave nothing positive, so no reminder is made.
    const int64_t delay = missing * PlayerController::LifeGainRate - elapsed.TotalSeconds();
    if (delay > 0) {
        _manager->CreateScheduledNotification(delay, ReminderTitle, Globals::NotificationLifeFullId,
                                              _terms.Get("full_lives"));
    }
}

}  // namespace glintfall
