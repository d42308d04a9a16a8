#include "online/AdvertisingController.h"

#include "base/Log.h"
#include "player/Player.h"

namespace glintfall {

AdvertisingController::AdvertisingController(AdService& ads, const ServiceSettings::Ads& settings,
                                             Scheduler& scheduler, Player& player)
    : _ads(ads),
      _scheduler(scheduler),
      _player(player),
      _sdkKey(settings.sdkKey),
      _interstitial{AdFormat::Interstitial, settings.interstitialUnitId},
      _rewarded{AdFormat::Rewarded, settings.rewardedUnitId} {}

void AdvertisingController::Init() {
    _ads.Initialize(_sdkKey, {*this, [this] { OnAdSdkInitialized(); }});
}

void AdvertisingController::ShowRewardedAd() {
    if (isRewardedAdsReady()) {
        _ads.Show(_rewarded);
    }
}

bool AdvertisingController::CanShowAdvertising() const {
    constexpr int FirstLevelWithAds = 7;
    constexpr int WinsWithoutAds = 7;
    return _player.CurrentLevel() >= FirstLevelWithAds &&
           _player.GetGlobals().GamesWonWithoutAds() > WinsWithoutAds;
}

void AdvertisingController::ShowAds() {
    if (isAdsReady()) {
        _player.GetGlobals().SetGamesWonWithoutAds(0);
        _ads.Show(_interstitial);
    }
}

void AdvertisingController::OnAdSdkInitialized() {
    if (!_player.AdsDisabled()) {
        KeepLoaded(_interstitial);
        _ads.EventsOf(AdFormat::Interstitial).Hidden.Subscribe(*this, [this] { AdsResultReceived.Raise(); });
    }
    KeepLoaded(_rewarded);
    _ads.EventsOf(AdFormat::Rewarded).ReceivedReward.Subscribe(*this, [this] {
        OnRewardedAdsFinished.Raise();
    });
}

void AdvertisingController::KeepLoaded(const AdUnit& unit) {
    constexpr double RetrySeconds = 3;

    const auto load = [this, unit] { Load(unit); };
    AdService::UnitEvents& events = _ads.EventsOf(unit.format);
    events.LoadFailed.Subscribe(*this, [this, load] { _scheduler.Delay(*this, RetrySeconds, load); });
    events.FailedToDisplay.Subscribe(*this, load);
    events.Hidden.Subscribe(*this, load);
    load();
}

void AdvertisingController::Load(const AdUnit& unit) {
    if (unit.format == AdFormat::Rewarded) {
        Log::Info("LoadRewardedAd");
    }
    _ads.Load(unit);
}

}  // namespace glintfall
