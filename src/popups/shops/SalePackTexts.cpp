/*
 * Fills a pack's widgets: one booster count goes into all three booster texts, the coins get their
 * translated noun, and the price is shown as given.
 */
#include "popups/shops/SalePackTexts.h"

#include <fmt/core.h>

#include "base/Translator.h"
#include "engine/Scene.h"
#include "engine/widgets/Text.h"
#include "player/ShopCatalogue.h"

namespace glintfall {

void SalePackTexts::Show(const SaleProduct& pack) const {
    for (Text* const booster : boosters) {
        booster->SetNumber(pack.boosters);
    }
    coins.SetText(fmt::format("{} {}", pack.coins, coins.GetScene().Terms().Get("coins_for_count")));
    price.SetText(pack.price);
}

}  // namespace glintfall
