// The test store's question whether to buy a product.
#pragma once

#include "popups/sheets/ServiceSheet.h"
#include "ui/PopupFactory.h"

namespace glintfall {

struct StoreProduct;

class StoreSheet final : public ServiceSheet {
public:
    explicit StoreSheet(Node& node);

    /// `answer` is told whether the player confirmed.
    void Init(const StoreProduct& product, Callback<bool> answer);

private:
    Button& _confirmButton = Bind<Button>("confirmButton");
    Button& _cancelButton = Bind<Button>("cancelButton");
    Text& _productText = Bind<Text>("productText");
    Text& _priceText = Bind<Text>("priceText");
};

using StoreSheetFactory = PopupFactory<StoreSheet>;

}  // namespace glintfall
