/*
 * Offers two ways past the versus gate: paying coins sets a lasting flag on the player, while a
 * finished ad raises an event that the opener, such as VersusGate, answers by starting a game.
 */
#include "versus/hub/UnlockMultiplayerPopup.h"

#include "base/Text.h"
#include "online/AdvertisingController.h"
#include "player/Player.h"
#include "popups/shops/CoinPurchase.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

UnlockMultiplayerPopup::UnlockMultiplayerPopup(Node& node, const Services& services)
    : Popup(node), _services(services) {
    AdvertisingController& ads = _services.advertisingController;
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_unlockWithCoinsButton, [this] { UnlockWithCoins(); });
    OnClick(_unlockWithAdsButton, [&ads] { ads.ShowRewardedAd(); });
    // Subscribed once, and held back by WhenInFront, since the ad can finish while something else
    // covers this popup.
    ads.OnRewardedAdsFinished.SubscribeOnce(
        *this, [this] { WhenInFront(*this, [this] { OnRewardedAdsFinished(); }); });

    _unlockWithAdsButton.SetActive(ads.isRewardedAdsReady());
    _unlockInfo.SetText(FormatText(Term("unlock_vs_info2"), Price));
    _price.SetNumber(Price);
}

void UnlockMultiplayerPopup::UnlockWithCoins() {
    // If Pay returns false, the flag stays unset and the popup stays open, so the ad is still on
    // offer.
    if (_services.coinPurchase.Pay(Price)) {
        _services.player.SetUnlimitedMultiplayer(true);
        Close();
    }
}

void UnlockMultiplayerPopup::OnRewardedAdsFinished() {
    Navigation().HidePopup(false, false);
    OnMultiplayerUnlockedByAds.Raise();
}

}  // namespace glintfall
