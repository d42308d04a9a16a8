/*
 * Runs two independent loops on the scheduler from construction on: one checks every second for
 * scheduled notifications that are due, the other asks the server for pushed ones. Scheduled
 * notifications sit in a map keyed by id, which is written to a JSON file whenever one is added,
 * cancelled or shown, so they outlive the run. Polling sends nothing until push is enabled and the
 * session has a token.
 */
#include "platform/standins/StandInNotifications.h"

#include "base/Files.h"
#include "base/JsonWriter.h"
#include "base/Log.h"

namespace glintfall {

StandInNotifications::StandInNotifications(Scheduler& scheduler, HttpClient& http,
                                           const ServerSession& session, const DeviceServices& device,
                                           const ServiceSettings& settings,
                                           const std::filesystem::path& dataFolder)
    : _scheduler(scheduler),
      _http(http),
      _session(session),
      _registrationId("stand-in-" + device.UniqueId()),
      _file(dataFolder / "notifications.json"),
      _outcome(ReadStandInOutcome(settings.standIns["notifications"]["initialize"])) {
    constexpr double DueCheckSeconds = 1;

    // Read before the loops start, so that notifications which came due between two runs are
    // logged by the first check.
    Load();
    _scheduler.Repeat(*this, 0, DueCheckSeconds, [this] { ShowDue(); });
    _scheduler.Delay(*this, 0, [this] { Poll(); });
}

bool StandInNotifications::Initialize() {
    if (_outcome != StandInOutcome::Succeed) {
        return false;
    }
    // The id is reported from a later task, not inside this call. Push is tested when that task
    // runs, so it may still be enabled just after this returns.
    _scheduler.Delay(*this, 0, [this] {
        if (_pushEnabled) {
            RegistrationIdReported.Raise(_registrationId);
        }
    });
    return true;
}

void StandInNotifications::Schedule(int64_t delaySeconds, LocalNotification notification) {
    if (_enabled && NotificationsAllowed()) {
        // Taken before the notification is moved from. A second notification with the same id
        // replaces the first.
        const int id = notification.id;
        _scheduled[id] = {_scheduler.GetClock().UtcNow() + TimeSpan::FromSeconds(delaySeconds),
                          std::move(notification)};
        Save();
    }
}

void StandInNotifications::Cancel(int id) {
    if (_scheduled.erase(id) > 0) {
        Save();
    }
}

void StandInNotifications::Load() {
    try {
        // A file that is not there reads as an empty list. If an item cannot be read, those before
        // it are already in the map and stay.
        for (const Json& item : Json::Parse(ReadFile(_file).value_or("[]"), _file.string()).Items()) {
            const int id = item["id"].AsInt();
            _scheduled[id] = {DateTime::ParseIso(item["dueUtc"].AsString()).value_or(DateTime()),
                              {id, item["title"].AsString(), item["text"].AsString()}};
        }
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
    }
}

void StandInNotifications::Save() const {
    JsonArray items;
    for (const auto& [id, scheduled] : _scheduled) {
        items.Add(JsonObject()
                      .Add("id", id)
                      .Add("dueUtc", scheduled.dueUtc.ToIso())
                      .Add("title", scheduled.notification.title)
                      .Add("text", scheduled.notification.text));
    }
    if (!WriteFile(_file, items.Text())) {
        Log::Warning("Cannot write {}", _file.string());
    }
}

void StandInNotifications::ShowDue() {
    // One reading of the clock serves both passes below, so the entries erased are exactly those
    // logged. With a second reading, an entry that came due in between would vanish without a
    // line.
    const DateTime now = _scheduler.GetClock().UtcNow();
    const auto isDue = [now](const auto& entry) { return entry.second.dueUtc <= now; };
    for (const auto& entry : _scheduled) {
        if (isDue(entry)) {
            const LocalNotification& notification = entry.second.notification;
            Log::Info("Notification {}: {}: {}", notification.id, notification.title, notification.text);
        }
    }
    if (std::erase_if(_scheduled, isDue) > 0) {
        Save();
    }
}

void StandInNotifications::Poll() {
    constexpr double TimeoutSeconds = 3;
    constexpr double SecondsAfterFailure = 60;

    if (!_pushEnabled || _session.Token().empty()) {
        // Looks again on the next frame, not after a poll interval, so that the first request goes
        // out as soon as push is enabled and a token exists.
        _scheduler.Delay(*this, 0, [this] { Poll(); });
        return;
    }
    // Another account has its own notifications.
    if (std::exchange(_polledToken, _session.Token()) != _session.Token()) {
        _lastPushId.reset();
    }
    const std::string path = "v1/notifications" + (_lastPushId ? fmt::format("?after={}", *_lastPushId) : "");
    // The next poll is scheduled only from the response, so no two requests overlap. It comes 5
    // seconds after a reply that could be read, and 60 after a failed request or an unreadable
    // reply.
    _http.Send(_session.CreateRequest(HttpMethod::Get, path, "", TimeoutSeconds),
               {*this, [this](const HttpResponse& response) {
                    const bool answered = !response.Failed() && ReadPushes(response.body);
                    _scheduler.Delay(*this, answered ? PollSeconds : SecondsAfterFailure, [this] { Poll(); });
                }});
}

bool StandInNotifications::ReadPushes(const std::string& reply) {
    bool arrived = false;
    try {
        const Json json = Json::Parse(reply, "the notifications");
        arrived = !json["notifications"].Items().empty();
        // Read even when the list is empty, and stored before the event is raised. If reading it
        // throws, the old id stays and no event is raised, so the next poll asks from the same
        // place.
        _lastPushId = json["last"].AsInt64();
    } catch (const JsonError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    if (arrived) {
        NotificationsReceived.Raise();
    }
    return true;
}

}  // namespace glintfall
