/*
 * Builds the two fixed product tables that `Player` starts with; prices are left empty here.
 */
#include "player/ShopCatalogue.h"

namespace glintfall {

std::vector<IAPProduct> MakeIapProducts() {
    using enum IAPProductType;
    return {
        {.productId = "coins_reg_02", .productType = RegCoins02, .getCoins = 150},
        {.productId = "coins_reg_05", .productType = RegCoins05, .getCoins = 500},
        {.productId = "coins_reg_10", .productType = RegCoins10, .getCoins = 1000},
        {.productId = "coins_reg_20", .productType = RegCoins20, .getCoins = 2000},
        {.productId = "coins_reg_50", .productType = RegCoins50, .getCoins = 5000},
        {.productId = "coins_welcome_1", .productType = CoinsWelcome1, .getCoins = 600},
        {.productId = "coins_welcome_2", .productType = CoinsWelcome2, .getCoins = 1400},
    };
}

// The order matters: `SaleWindow` picks its packs by position, the first three being in use there.
// It also stores the chosen `productId` and looks it up later, so after an id is renamed, a window
// stored under the old one shows the first pack.
SaleProductList MakeSaleProducts() {
    using enum IAPProductType;
    // With fewer than five entries the array would still compile, ending in blank packs.
    return {{
        {.productId = "coins_sale_1", .productType = SaleCoins1, .coins = 600, .boosters = 1},
        {.productId = "coins_sale_2", .productType = SaleCoins2, .coins = 1100, .boosters = 3},
        {.productId = "coins_sale_3", .productType = SaleCoins3, .coins = 2200, .boosters = 5},
        {.productId = "coins_sale_4", .productType = SaleCoins4, .coins = 4400, .boosters = 12},
        {.productId = "coins_sale_5", .productType = SaleCoins5, .coins = 8800, .boosters = 25},
    }};
}

}  // namespace glintfall
