/*
 * Puts two fixed coin packs on sale. The constructor calls Offer once for each, which fills that
 * pack's texts from the player's product list and ties its button to the store.
 */
#include "popups/shops/WelcomeOfferPopup.h"

#include "player/Player.h"
#include "popups/shops/StorePurchase.h"

namespace glintfall {

WelcomeOfferPopup::WelcomeOfferPopup(Node& node, const Services& services)
    : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
    Offer(IAPProductType::CoinsWelcome1, _smallAmounCoinsButton, _smallCoins, _smallPrice);
    Offer(IAPProductType::CoinsWelcome2, _lagreAmountCoinsButton, _largeCoins, _largePrice);
}

void WelcomeOfferPopup::Offer(IAPProductType type, Button& button, Text& coinsText, Text& priceText) {
    for (const IAPProduct& pack : _services.player.IapProducts()) {
        if (pack.productType == type) {
            coinsText.SetNumber(pack.getCoins);
            priceText.SetText(pack.price);
        }
    }
    // The type is captured by value, so each button keeps its own pack after Offer returns.
    OnClick(button,
            [this, type] { _services.storePurchase.Buy(type, {*this, [this] { CloseWhenOnTop(); }}); });
}

}  // namespace glintfall
