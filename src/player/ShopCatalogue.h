// What the store sells: packs of coins, and sale packs of coins and boosters.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ecs/MetaTypes.h"

namespace glintfall {

struct IAPProduct {
    std::string productId;
    IAPProductType productType{};
    int getCoins = 0;
    /// The store's localized price; empty until the store has answered.
    std::string price;
};

struct SaleProduct {
    std::string productId;
    IAPProductType productType{};
    int coins = 0;
    /// Granted of each booster.
    int boosters = 0;
    std::string price;
};

/// From the smallest to the largest.
using SaleProductList = std::array<SaleProduct, 5>;

std::vector<IAPProduct> MakeIapProducts();
SaleProductList MakeSaleProducts();

}  // namespace glintfall
