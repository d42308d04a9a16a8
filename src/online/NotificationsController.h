// Decides when the player may be asked for notifications, holds the manager from then on, and schedules the
// two reminders for the time away from the game.
#pragma once

#include <memory>

#include "base/Translator.h"
#include "online/NotificationsManager.h"

namespace glintfall {

class Player;

/// The manager is replaced many times in a run, so screens hold this instead and subscribe here.
class NotificationsController : public Owner {
public:
    /// Considers a manager at once, and again at every change of the current level.
    NotificationsController(NotificationService& service, NetworkController& networkController,
                            Player& player, const Translator& terms);

    /// Null until the player has been asked. Do not keep it.
    NotificationsManager* Manager() const { return _manager.get(); }
    /// For the popups that justify asking before level 11: versus and profile.
    void AskNotificationPermission() { InitNotificationManager(true); }
    /// After a change of social account.
    void RenewPushRegistration();

    /// When the app is paused or quits.
    void ScheduleReminders();
    /// When the app regains the focus.
    void ClearReminders();

    /// The server has news: a friend request or its answer, a challenge, a result.
    Event<> ReceivedPushNotification;

private:
    void InitNotificationManager(bool ask);
    bool MayBuildManager(bool ask) const;
    void CreateComebackNotification();
    void ShowLivesNotification();

    NotificationService& _service;
    NetworkController& _networkController;
    Player& _player;
    const Translator& _terms;
    std::unique_ptr<NotificationsManager> _manager;
};

}  // namespace glintfall
