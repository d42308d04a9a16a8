// What the game needs of the device's local and push notifications.
#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"

namespace glintfall {

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
};

/// The events are raised on the main thread, never inside a call.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// False if it failed. Otherwise, once push is enabled, the registration id is reported (again).
    virtual bool Initialize() = 0;
    virtual bool NotificationsAllowed() const = 0;
    virtual void SetNotificationsEnabled(bool enabled) = 0;
    virtual void SetPushNotificationsEnabled(bool enabled) = 0;

    virtual int Badge() const = 0;
    virtual void SetBadge(int number) = 0;

    /// Replaces one with the same id.
    virtual void Schedule(int64_t delaySeconds, LocalNotification notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Takes those already shown off the screen.
    virtual void HideAll() = 0;

    Event<const std::string&> RegistrationIdReported;
    Event<> NotificationClicked;
    /// Push notifications arrived while the app runs.
    Event<> NotificationsReceived;
};

}  // namespace glintfall
