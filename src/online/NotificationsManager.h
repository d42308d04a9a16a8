// Turns notifications on, keeps the game server informed of the device's push registration, and schedules
// and cancels local notifications.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/services/NotificationService.h"

namespace glintfall {

class Globals;
class NetworkController;

class NotificationsManager : public Owner {
public:
    /// Asks the player for permission, and stores the answer in `Globals::NotificationsState`.
    NotificationsManager(NotificationService& service, NetworkController& networkController,
                         Globals& globals);

    void Initialize();
    /// After a change of account the two are called in turn, so that the new account gets the registration.
    void UnregisterPushNotification();
    void RegisteerForPushNotification() { Initialize(); }

    void CreateScheduledNotification(int64_t delaySeconds, std::string title, int id, std::string message);
    /// Those that this manager scheduled.
    void CancelLocalNotifications();
    void ClearPushNotifications() { _service.HideAll(); }
    int IncrementBadge();

    Event<> ReceivedPushNotification;

private:
    void SendRegistrationId(const std::string& id);
    void OnNotificationClicked();
    void OnNotificationsReceived();

    NotificationService& _service;
    NetworkController& _networkController;
    Globals& _globals;
    std::vector<int> _localNotificationsId;
};

}  // namespace glintfall
