/*
 * Fills in the product's title and its ready-made price text, and turns the confirm and cancel
 * buttons into the answers true and false.
 */
#include "popups/sheets/StoreSheet.h"

#include "online/services/StoreService.h"

namespace glintfall {

StoreSheet::StoreSheet(Node& node) : ServiceSheet(node) {
    OnClick(_confirmButton, [this] { Finish(true); });
    OnClick(_cancelButton, [this] { Finish(false); });
}

void StoreSheet::Init(const StoreProduct& product, Callback<bool> answer) {
    _productText.SetText(product.title);
    _priceText.SetText(product.localizedPriceText);
    SetAnswer(std::move(answer));
}

}  // namespace glintfall
