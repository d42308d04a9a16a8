// Every way to more lives: an ad, a refill for coins, a higher maximum, and friends.
#pragma once

#include "popups/shops/IncreaseLivesOffer.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class AdvertisingController;
class Dialogs;
class LivesShopPopup;

using LivesShopPopupFactory = PopupFactory<LivesShopPopup>;

class LivesShopPopup final : public Popup {
public:
    struct Services {
        Player& player;
        AdvertisingController& ads;
        const CoinPurchase& coinPurchase;
        const Dialogs& dialogs;
        const LivesShopPopupFactory& livesShop;
        /// Shows the popup in which the player asks friends for lives.
        std::function<void()> askForLives;
    };

    LivesShopPopup(Node& node, const Services& services);

    /// The ad button also needs an ad that is ready. The panel closes up around what is left.
    void Init(bool showAddLivesButton, bool showIncreaseLivesWindow);
    /// With whatever the player can still have.
    void Init();

private:
    void ShowLives();
    /// Tells the player if there is none.
    bool CheckRoomForLives() const;
    void OnAddLivesClicked();
    void OnRewardedAdsFinished();
    void OnRefillAllClicked();
    void OnBuyClicked();

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _addLivesButton = Bind<Button>("addLivesButton");
    Button& _refillAllButton = Bind<Button>("refillAllButton");
    Button& _askFriendButton = Bind<Button>("askFriendButton");
    Button& _buyButton = Bind<Button>("buyButton");
    Text& _livesAmount = Bind<Text>("livesAmount");
    Text& _livesDescription = Bind<Text>("livesDescription");
    Node& _addLivesRow = Bind("addLivesRow");
    IncreaseLivesOffer& _increaseLivesWindow =
        Bind("increaseLivesWindow").Attach<IncreaseLivesOffer>(_services.player, _services.coinPurchase);
};

}  // namespace glintfall
