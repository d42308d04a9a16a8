/*
 * Shows one sale offer and keeps its countdown current. SetProduct stores the offer and starts the
 * task, which calls Refresh after a tenth of a second and then once a second.
 */
#include "popups/shops/SalePopup.h"

#include "base/Text.h"
#include "engine/Scene.h"
#include "popups/shops/SalePackTexts.h"
#include "popups/shops/StorePurchase.h"

namespace glintfall {

SalePopup::SalePopup(Node& node, const Services& services) : Popup(node) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_buyButton, [this, &store = services.storePurchase] {
        // The product type is read at the click, so it is that of the offer last set.
        store.Buy(_gameCurrentSaleProduct.saleProduct.productType, {*this, [this] { CloseWhenOnTop(); }});
    });
}

void SalePopup::SetProduct(const GameCurrentSaleProduct& offer) {
    _gameCurrentSaleProduct = offer;
    StartTask(SaleShopCounter());
}

Task SalePopup::SaleShopCounter() {
    constexpr double FirstRefreshDelay = 0.1;

    co_await Seconds(FirstRefreshDelay);
    while (true) {
        Refresh();
        co_await Seconds(1);
    }
}

void SalePopup::Refresh() {
    SalePackTexts{_coinsText, _priceText, {&_booster1Text, &_booster2Text, &_booster3Text}}.Show(
        _gameCurrentSaleProduct.saleProduct);

    // Clamped at zero: an offer that ended 90 seconds ago shows no time left, not a negative time.
    const TimeSpan left = std::max(_gameCurrentSaleProduct.endTime - GetScene().GetClock().Now(), TimeSpan());
    _saleTimerText.SetText(
        FormatText(Term("valid_for"), FormatText(Term("time_diff"), left.TotalHours(), left.Minutes())));
}

}  // namespace glintfall
