/*
 * Fills the popup that ends a lost level, and turns its buttons and a finished rewarded ad into
 * one choice for the level. Each choice goes through `Choose`, which closes the popup and ignores
 * later ones. An error or a continue that was not paid for makes no choice.
 */
#include "popups/level/LostPopup.h"

#include "online/AdvertisingController.h"
#include "player/Milestones.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/shops/CoinPurchase.h"
#include "popups/shops/SalePackTexts.h"
#include "popups/shops/StorePurchase.h"

namespace glintfall {

void LostPopup::Init(Cause cause, LevelChoices choices, Callback<> onAddRevMoves) {
    Player& player = _services.player;
    // Must come before the wiring below: `OnClickChoose` copies the callback it is given, and
    // would otherwise copy an empty one.
    _choices = std::move(choices);
    ShowCause(cause);
    SetSaleProduct(player.GetGameCurrentSaleProduct().saleProduct);
    // Both conditions must hold, so a streak of 0 hides the block at every level.
    _levelRewardInfo.SetActive(player.CurrentLevel() >= Milestones::FirstStreakLevel &&
                               player.GetGlobals().LevelsWonInRow() > 0);

    OnClick(_addMovesButton, [this, cause] { OnAddMovesClicked(cause); });
    OnClick(_restartButton, [this] { OnRestartClicked(); });
    OnClickChoose(_backToTheMapButton, _choices.onBackToMap);
    _services.ads.OnRewardedAdsFinished.Subscribe(
        *this, [this, onAddRevMoves] { OnRewardedAdsFinished(onAddRevMoves); });
}

void LostPopup::ShowCause(Cause cause) {
    // A board without moves outranks the limit: with both flags set the header is "you_lost", not
    // "out_of_moves".
    _headerText.SetTerm(cause.noMoreMoves ? "you_lost" : cause.isMovesType ? "out_of_moves" : "out_of_time");
    _addMovedButtonDescription.SetTerm(cause.isMovesType ? "get_5_moves" : "get_15_sec");
    _continueImage.SetSprite(_continueImage.SpriteFor(cause.isMovesType ? "moves" : "seconds"));
    // The same constant is charged in `OnAddMovesClicked`, so the price shown and the price paid
    // agree.
    Bind<Text>("price").SetNumber(ExtraMovesPrice);
}

void LostPopup::SetSaleProduct(const SaleProduct& pack) {
    SalePackTexts{Bind<Text>("coinsText"),
                  Bind<Text>("priceText"),
                  {&Bind<Text>("booster1Text"), &Bind<Text>("booster2Text"), &Bind<Text>("booster3Text")}}
        .Show(pack);
    // The product type is copied, because `pack` is only a reference and the press comes long
    // after this call.
    OnClick(_buyCoinsButton, [this, type = pack.productType] { _services.storePurchase.Buy(type, {}); });
}

void LostPopup::OnAddMovesClicked(Cause cause) {
    // Tested before the payment, so no coins are taken for moves that could not help.
    if (cause.noMoreMoves) {
        _services.dialogs.ShowError("no_possible_moves_desc");
    } else if (_services.coinPurchase.Pay(ExtraMovesPrice)) {
        Choose(_choices.onGoOn);
    }
}

void LostPopup::OnRestartClicked() {
    // Restarting ends the winning streak. It is reset before the choice runs, so the restart
    // already sees 0.
    _services.player.GetGlobals().SetLevelsWonInRow(0);
    Choose(_choices.onRestart);
}

void LostPopup::OnRewardedAdsFinished(const Callback<>& onAddRevMoves) {
    Globals& globals = _services.player.GetGlobals();
    globals.SetRewardLevelButtonCount(globals.RewardLevelButtonCount() - 1);
    Choose(onAddRevMoves);
}

}  // namespace glintfall
