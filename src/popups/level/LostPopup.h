// Ends a lost level: more moves or seconds for coins, the pack on sale, a restart or the map.
#pragma once

#include "popups/level/LevelChoicePopup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class AdvertisingController;
class CoinPurchase;
class Dialogs;
class Player;
class StorePurchase;
struct SaleProduct;

class LostPopup final : public LevelChoicePopup {
public:
    struct Services {
        Player& player;
        AdvertisingController& ads;
        const CoinPurchase& coinPurchase;
        StorePurchase& storePurchase;
        const Dialogs& dialogs;
    };

    struct Cause {
        /// The level's limit is moves, not seconds.
        bool isMovesType = true;
        /// The board had no chain left, which more moves cannot mend.
        bool noMoreMoves = false;
    };

    static constexpr int ExtraMovesPrice = 70;

    LostPopup(Node& node, const Services& services) : LevelChoicePopup(node), _services(services) {}

    /// Going on is the continue for coins; `onAddRevMoves` is the one after a rewarded ad.
    void Init(Cause cause, LevelChoices choices, Callback<> onAddRevMoves);
    void OnBackKey() override { _backToTheMapButton.Clicked.Raise(); }

private:
    void ShowCause(Cause cause);
    void SetSaleProduct(const SaleProduct& pack);
    void OnAddMovesClicked(Cause cause);
    void OnRestartClicked();
    void OnRewardedAdsFinished(const Callback<>& onAddRevMoves);

    const Services _services;
    Button& _addMovesButton = Bind<Button>("addMovesButton");
    Button& _restartButton = Bind<Button>("restartButton");
    Button& _buyCoinsButton = Bind<Button>("buyCoinsButton");
    Button& _backToTheMapButton = Bind<Button>("backToTheMapButton");
    Text& _headerText = Bind<Text>("headerText");
    Text& _addMovedButtonDescription = Bind<Text>("addMovedButtonDescription");
    Image& _continueImage = Bind<Image>("continueImage");
    Node& _levelRewardInfo = Bind("levelRewardInfo");
};

using LostPopupFactory = PopupFactory<LostPopup>;

}  // namespace glintfall
