// Notifications without a phone. Scheduled ones are kept in the data folder and logged when they are due;
// pushed ones are learnt of by asking the game server every few seconds.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "base/Scheduler.h"
#include "online/ServerSession.h"
#include "online/ServiceSettings.h"
#include "online/services/DeviceServices.h"
#include "online/services/HttpClient.h"
#include "online/services/NotificationService.h"
#include "platform/standins/StandInOutcome.h"

namespace glintfall {

class StandInNotifications final : public NotificationService, public Owner {
public:
    static constexpr double PollSeconds = 5;

    StandInNotifications(Scheduler& scheduler, HttpClient& http, const ServerSession& session,
                         const DeviceServices& device, const ServiceSettings& settings,
                         const std::filesystem::path& dataFolder);

    bool Initialize() override;
    bool NotificationsAllowed() const override { return _outcome != StandInOutcome::Cancel; }
    void SetNotificationsEnabled(bool enabled) override { _enabled = enabled; }
    void SetPushNotificationsEnabled(bool enabled) override { _pushEnabled = enabled; }
    int Badge() const override { return _badge; }
    void SetBadge(int number) override { _badge = number; }
    void Schedule(int64_t delaySeconds, LocalNotification notification) override;
    void Cancel(int id) override;
    /// A line of the log cannot be taken back.
    void HideAll() override {}

    /// How `Initialize` ends. `Cancel` is a player who refuses notifications.
    void SetOutcome(StandInOutcome outcome) { _outcome = outcome; }

private:
    struct Scheduled {
        DateTime dueUtc;
        LocalNotification notification;
    };

    void Load();
    void Save() const;
    void ShowDue();
    void Poll();
    /// False if the reply cannot be read.
    bool ReadPushes(const std::string& reply);

    Scheduler& _scheduler;
    HttpClient& _http;
    const ServerSession& _session;
    std::string _registrationId;
    std::filesystem::path _file;
    StandInOutcome _outcome;
    bool _enabled = false;
    bool _pushEnabled = false;
    int _badge = 0;
    std::map<int, Scheduled> _scheduled;

    std::string _polledToken;
    std::optional<int64_t> _lastPushId;
};

}  // namespace glintfall
