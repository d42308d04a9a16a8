// Shown at the daily gate: versus play can be unlocked for good with coins, or for one game with an ad.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class AdvertisingController;
class CoinPurchase;
class Player;

class UnlockMultiplayerPopup final : public Popup {
public:
    struct Services {
        Player& player;
        AdvertisingController& advertisingController;
        const CoinPurchase& coinPurchase;
    };

    static constexpr int Price = 400;

    UnlockMultiplayerPopup(Node& node, const Services& services);

    /// The popup has begun to close, and the one under it stays aside for the game that follows.
    Event<> OnMultiplayerUnlockedByAds;

private:
    void UnlockWithCoins();
    void OnRewardedAdsFinished();

    const Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _unlockWithCoinsButton = Bind<Button>("unlockWithCoinsButton");
    Button& _unlockWithAdsButton = Bind<Button>("unlockWithAdsButton");
    Text& _unlockInfo = Bind<Text>("unlockInfo");
    Text& _price = Bind<Text>("price");
};

using UnlockMultiplayerPopupFactory = PopupFactory<UnlockMultiplayerPopup>;

}  // namespace glintfall
