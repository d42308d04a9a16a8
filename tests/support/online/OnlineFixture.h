// One run of the game's online side: the real client over real HTTP, and the controllers on the stand-ins.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "online/AdvertisingController.h"
#include "online/FBController.h"
#include "online/IAPController.h"
#include "online/NetworkController.h"
#include "online/NotificationsController.h"
#include "platform/CurlHttpClient.h"
#include "platform/standins/StandInAds.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInDevice.h"
#include "platform/standins/StandInNotifications.h"
#include "platform/standins/StandInSocialNetwork.h"
#include "platform/standins/StandInStore.h"
#include "support/player/PlayerFixture.h"

namespace glintfall {

/// Sits before the real HTTP client, to see the requests and to keep some of them under way.
class HttpTap final : public HttpClient, public Owner {
public:
    void Send(HttpRequest request, Callback<const HttpResponse&> onCompleted) override;

    /// From now on, requests whose address ends like this do not leave.
    void Hold(std::string pathEnd) { _heldPathEnd = std::move(pathEnd); }
    /// Ends the oldest held request with a reply of the test's own.
    void AnswerHeld(const HttpResponse& response);
    /// Lets the held requests go, the newest first, and holds no more.
    void Release();
    /// From now on, requests whose address ends like one of these go out, but their replies wait.
    void HoldReplies(std::vector<std::string> pathEnds) { _heldReplyPathEnds = std::move(pathEnds); }
    /// Hands on the oldest reply that has arrived and waits. False if none has.
    bool PassHeldReply();

    /// "POST v2/auth/createUser" for each request so far.
    std::vector<std::string> Lines() const;

    CurlHttpClient curl;
    std::vector<HttpRequest> requests;
    /// Replaces every request's time-out, so that a test need not sit one out.
    std::optional<double> timeoutSeconds;

private:
    std::optional<std::string> _heldPathEnd;
    std::deque<std::pair<HttpRequest, Callback<const HttpResponse&>>> _held;
    std::vector<std::string> _heldReplyPathEnds;
    std::deque<std::pair<HttpResponse, Callback<const HttpResponse&>>> _heldReplies;
};

/// What outlasts a run.
struct OnlineDevice : TestDevice {
    TemporaryFolder folder;
    ServiceSettings settings = ServiceSettings::Load(resources);
};

/// For a restart, end one and make another on the same device. It owns what a test subscribes.
struct OnlineSession : PlayerSession, Owner {
    OnlineSession(OnlineDevice& device, const std::string& serverUrl);
    OnlineSession(OnlineDevice& device, ServerAddress server);

    /// Each frame first waits for what is in flight.
    void Run(double seconds);
    /// Runs until nothing has been in flight for a few frames.
    void Settle();
    /// The start-up login, to its end.
    void LogIn();
    UserData& User() { return player.GetUserInfo().user; }

    /// Notes `name` in `heard` whenever the event is raised.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.Subscribe(*this, [this, name](const auto&...) { heard.push_back(name); });
    }
    /// A callback that does the same.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        return {*this, [this, name](const auto&...) { heard.push_back(name); }};
    }
    /// Ends all that this owns so far.
    void StopListening() { RenewLifetime(); }
    /// Settles, and takes what has been heard since the last call.
    std::vector<std::string> Outcomes();

    OnlineDevice& home;
    HttpTap http;
    NetworkController network;
    StandInDevice deviceServices{home.settings, home.folder.Path(), 1, StandInDevice::Addresses::OnlyLog};
    StandInAnalytics analytics{home.clock, home.folder.Path()};
    StandInSocialNetwork social{home.scheduler, home.resources, home.folder.Path()};
    StandInStore shop{home.scheduler, home.settings};
    StandInAds adNetwork{home.scheduler, home.settings};
    StandInNotifications notificationService{home.scheduler, http,          network.Session(),
                                             deviceServices, home.settings, home.folder.Path()};
    FBController fb{social, home.settings.social, network, player};
    IAPController iap{shop, analytics, player, home.random};
    AdvertisingController ads{adNetwork, home.settings.ads, home.scheduler, player};
    NotificationsController notifications{notificationService, network, player, home.terms};
    std::vector<std::string> heard;
};

/// A first start on a new device. None of the controllers has had its `Init`.
struct OnlineFixture : OnlineDevice, OnlineSession {
    explicit OnlineFixture(const std::string& serverUrl)
        : OnlineSession(static_cast<OnlineDevice&>(*this), serverUrl) {}
};

}  // namespace glintfall
