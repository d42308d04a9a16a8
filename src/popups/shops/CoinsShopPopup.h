// Sells packs of coins for money. Closing it for the first time ever opens the first sale.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Dialogs;
class FBController;
class IAPController;
class Player;
class StorePurchase;
struct SaleProduct;

/// The template decides what is on offer: each of its `buyCoinsButtons` names a product type.
class CoinsShopPopup final : public Popup {
public:
    struct Services {
        Player& player;
        IAPController& iap;
        FBController& fb;
        StorePurchase& storePurchase;
        const Dialogs& dialogs;
    };

    CoinsShopPopup(Node& node, const Services& services);

    /// Shares the game for a reward in coins. No button leads here at present.
    void OnFBShareButtonClicked();
    /// Nor here: the shop shows no sale.
    void OnSaleButtonClicked(const SaleProduct& pack);

private:
    void OnDisposed() override;

    void Offer(Button& buyCoinsButton, Text& coinsText, Text& priceText);
    void Buy(IAPProductType type);
    void OnUpdatePlayerError();
    void EndSharing();
    void ShowApology();

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    std::vector<Button*> _buyCoinsButtons = BindAll<Button>("buyCoinsButtons");
    std::vector<Text*> _productCoinsTexts = BindAll<Text>("productCoinsTexts");
    std::vector<Text*> _productPriceTexts = BindAll<Text>("productPriceTexts");
    Weak<Popup> _apology;
};

using CoinsShopPopupFactory = PopupFactory<CoinsShopPopup>;

}  // namespace glintfall
