// Sells the pack of the running sale, and counts down to the sale's end.
#pragma once

#include "player/SaleWindow.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class StorePurchase;

class SalePopup final : public Popup {
public:
    struct Services {
        StorePurchase& storePurchase;
    };

    SalePopup(Node& node, const Services& services);

    /// Before the popup is shown.
    void SetProduct(const GameCurrentSaleProduct& offer);

private:
    Task SaleShopCounter();
    void Refresh();

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _buyButton = Bind<Button>("buyButton");
    Text& _saleTimerText = Bind<Text>("saleTimerText");
    Text& _coinsText = Bind<Text>("coinsText");
    Text& _booster1Text = Bind<Text>("booster1Text");
    Text& _booster2Text = Bind<Text>("booster2Text");
    Text& _booster3Text = Bind<Text>("booster3Text");
    Text& _priceText = Bind<Text>("priceText");
    GameCurrentSaleProduct _gameCurrentSaleProduct;
};

using SalePopupFactory = PopupFactory<SalePopup>;

}  // namespace glintfall
