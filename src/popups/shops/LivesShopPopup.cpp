/*
 * Shows how many lives the player has and wires each button to one way of getting more. Both
 * player events lead to ShowLives, so the count and the text beside it change together. The ad and
 * refill buttons first pass CheckRoomForLives.
 */
#include "popups/shops/LivesShopPopup.h"

#include "online/AdvertisingController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/shops/CoinPurchase.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

// In coins. The same constant is shown on the button and passed to Pay, so the two can't differ.
constexpr int RefillPrice = 80;

}  // namespace

LivesShopPopup::LivesShopPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    Bind<Text>("refillPrice").SetNumber(RefillPrice);
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_addLivesButton, [this] { OnAddLivesClicked(); });
    OnClick(_refillAllButton, [this] { OnRefillAllClicked(); });
    OnClick(_buyButton, [this] { OnBuyClicked(); });
    OnClick(_askFriendButton, _services.askForLives);

    _services.player.LivesChanged.Subscribe(*this, [this](int) { ShowLives(); });
    _services.player.TimeToNextLifeChanged.Subscribe(*this, [this](const std::string&) { ShowLives(); });
    _services.ads.OnRewardedAdsFinished.Subscribe(*this, [this] { OnRewardedAdsFinished(); });
}

// The ad row needs both the caller's consent and a loaded ad. That is checked once, here, so an ad
// that becomes ready later does not bring the row back.
void LivesShopPopup::Init(bool showAddLivesButton, bool showIncreaseLivesWindow) {
    ShowLives();
    _addLivesRow.SetActive(showAddLivesButton && _services.ads.isRewardedAdsReady());
    _increaseLivesWindow.GetNode().SetActive(showIncreaseLivesWindow);
}

void LivesShopPopup::Init() {
    Init(_services.player.IsRewardButtonAvailable(), !_services.player.HasExtraLives());
}

void LivesShopPopup::ShowLives() {
    const Player& player = _services.player;
    _livesAmount.SetNumber(player.Lives());
    _livesDescription.SetText(player.HasFullLives() ? Term("life_full")
                                                    : Term("next_life") + " " + player.TimeToNextLife());
}

// Has a side effect: when lives are full it opens the error dialog, so call it only in answer to a
// click.
bool LivesShopPopup::CheckRoomForLives() const {
    const bool isFull = _services.player.HasFullLives();
    if (isFull) {
        _services.dialogs.ShowError("lives_already_full");
    }
    return !isFull;
}

void LivesShopPopup::OnAddLivesClicked() {
    if (CheckRoomForLives()) {
        _services.ads.ShowRewardedAd();
    }
}

// Runs on the ad controller's event, not on the click. It uses up one of the counted ad rewards
// and then gives the lives.
void LivesShopPopup::OnRewardedAdsFinished() {
    Globals& globals = _services.player.GetGlobals();
    globals.SetRewardButtonCount(globals.RewardButtonCount() - 1);
    _services.player.AddLivesForWatchingAds();
    PlayClick();
    CloseWhenOnTop();
}

void LivesShopPopup::OnRefillAllClicked() {
    // The order matters: with full lives the && stops before Pay, so no coins are taken for
    // nothing.
    if (CheckRoomForLives() && _services.coinPurchase.Pay(RefillPrice)) {
        _services.player.RefillLives();
        Close();
    }
}

void LivesShopPopup::OnBuyClicked() {
    if (_increaseLivesWindow.Buy()) {
        // The replacement is created with both flags false, so it has neither the ad row nor the
        // offer just bought.
        Navigation().HidePopupAndOpen(_services.livesShop.Create(false, false), false);
    }
}

}  // namespace glintfall
