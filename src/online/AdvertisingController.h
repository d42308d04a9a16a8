// Keeps an interstitial and a rewarded ad loaded, and tells when a viewer has earned the reward.
#pragma once

#include "base/Event.h"
#include "base/Scheduler.h"
#include "online/ServiceSettings.h"
#include "online/services/AdService.h"

namespace glintfall {

class Player;

class AdvertisingController : public Owner {
public:
    AdvertisingController(AdService& ads, const ServiceSettings::Ads& settings, Scheduler& scheduler,
                          Player& player);

    /// Starts the SDK; ads are loaded once it reports back.
    void Init();

    bool isRewardedAdsReady() const { return _ads.IsReady(_rewarded); }
    /// Does nothing unless one is ready.
    void ShowRewardedAd();
    /// Whoever asked for the ad grants the reward. An ad that is closed early raises nothing.
    Event<> OnRewardedAdsFinished;

    bool isAdsReady() const { return _ads.IsReady(_interstitial); }
    bool CanShowAdvertising() const;
    void ShowAds();
    /// An interstitial was closed.
    Event<> AdsResultReceived;

private:
    void OnAdSdkInitialized();
    void KeepLoaded(const AdUnit& unit);
    void Load(const AdUnit& unit);

    AdService& _ads;
    Scheduler& _scheduler;
    Player& _player;
    std::string _sdkKey;
    AdUnit _interstitial;
    AdUnit _rewarded;
};

}  // namespace glintfall
