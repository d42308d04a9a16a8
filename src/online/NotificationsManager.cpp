/*
 * Connects the notification service with the game server and the stored settings. Construction
 * subscribes to the service, initializes it and records whether notifications are allowed.
 * Registration ids reported by the service are compared with the stored one to choose the request
 * to the server. Ids of scheduled notifications are remembered so that they can be cancelled
 * together.
 */
#include "online/NotificationsManager.h"

#include "base/Log.h"
#include "online/NetworkController.h"
#include "player/Globals.h"

namespace glintfall {

NotificationsManager::NotificationsManager(NotificationService& service, NetworkController& networkController,
                                           Globals& globals)
    : _service(service), _networkController(networkController), _globals(globals) {
    // Subscribed before Initialize, so that an id reported during initialization is not missed.
    _service.RegistrationIdReported.Subscribe(*this,
                                              [this](const std::string& id) { SendRegistrationId(id); });
    _service.SetNotificationsEnabled(true);
    _service.NotificationClicked.Subscribe(*this, [this] { OnNotificationClicked(); });
    _service.NotificationsReceived.Subscribe(*this, [this] { OnNotificationsReceived(); });
    Initialize();
    // Comes after initialization, and NotificationsController reads this state to decide whether
    // it may build the next manager.
    _globals.SetNotificationsState(_service.NotificationsAllowed() ? NotificationState::AVAILABLE
                                                                   : NotificationState::UNAVAILABLE);
}

void NotificationsManager::Initialize() {
    const bool initialized = _service.Initialize();
    Log::Info("Notifications initialized: {}", initialized);
    if (initialized) {
        _service.SetNotificationsEnabled(true);
        _service.SetPushNotificationsEnabled(true);
        _service.SetBadge(0);
    }
}

// Also replaces the stored id, so that SendRegistrationId does not compare the next one with a
// registration given up here.
void NotificationsManager::UnregisterPushNotification() {
    _service.SetPushNotificationsEnabled(false);
    _networkController.DeleteRegistrationNotificationId();
    _globals.SetPushNotificationId("");
}

void NotificationsManager::CreateScheduledNotification(int64_t delaySeconds, std::string title, int id,
                                                       std::string message) {
    // Remembered for CancelLocalNotifications; an id scheduled twice is listed and cancelled
    // twice.
    _localNotificationsId.push_back(id);
    _service.Schedule(delaySeconds, {id, std::move(title), std::move(message)});
}

void NotificationsManager::CancelLocalNotifications() {
    _service.SetBadge(0);
    // Empties the list as it goes, so a second call cancels nothing again.
    while (!_localNotificationsId.empty()) {
        _service.Cancel(_localNotificationsId.back());
        _localNotificationsId.pop_back();
    }
}

int NotificationsManager::IncrementBadge() {
    _service.SetBadge(_service.Badge() + 1);
    return _service.Badge();
}

void NotificationsManager::SendRegistrationId(const std::string& id) {
    // Copied before the new id overwrites it. With none stored the id is sent as new, a different
    // one is sent as an update, and the same one causes no request.
    const std::string stored = _globals.PushNotificationId();
    _globals.SetPushNotificationId(id);
    if (stored.empty()) {
        _networkController.SendRegistrationNotificationId(id);
    } else if (stored != id) {
        _networkController.UpdateRegistrationNotificationId(id);
    }
}

void NotificationsManager::OnNotificationClicked() {
    _service.SetBadge(_service.Badge() - 1);
}

void NotificationsManager::OnNotificationsReceived() {
    ReceivedPushNotification.Raise();
}

}  // namespace glintfall
