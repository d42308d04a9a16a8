// How every popup charges a price in coins.
#pragma once

#include "popups/shops/CoinsShopPopup.h"

namespace glintfall {

class CoinPurchase {
public:
    CoinPurchase(Player& player, MenuNavigationController& navigation, const CoinsShopPopupFactory& coinsShop)
        : _player(player), _navigation(navigation), _coinsShop(coinsShop) {}

    /// Takes the coins, and the caller grants the goods. If they do not cover the price, this takes nothing,
    /// opens the coins shop and returns false.
    [[nodiscard]] bool Pay(int price, bool hidePrevPopup = true) const;

private:
    Player& _player;
    MenuNavigationController& _navigation;
    const CoinsShopPopupFactory& _coinsShop;
};

}  // namespace glintfall
