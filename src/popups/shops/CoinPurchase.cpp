/*
 * Tries the charge first, and creates a coins shop only when the player's coins do not cover the
 * price.
 */
#include "popups/shops/CoinPurchase.h"

#include "player/Player.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

bool CoinPurchase::Pay(int price, bool hidePrevPopup) const {
    if (_player.PurchasedGoodsSuccessfully(price)) {
        return true;
    }
    _navigation.ShowPopup(_coinsShop.Create(), hidePrevPopup);
    return false;
}

}  // namespace glintfall
