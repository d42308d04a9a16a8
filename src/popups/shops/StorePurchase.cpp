/*
 * Runs one purchase at a time through the IAP events. Buy subscribes to both kinds of success and
 * to failure under a single scope, and whichever comes first ends them all through Finish.
 */
#include "popups/shops/StorePurchase.h"

#include "online/IAPController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {
namespace {

// A range test: it relies on SaleCoins1 to SaleCoins5 standing together, in order, in the enum.
bool IsSalePack(IAPProductType type) {
    return type >= IAPProductType::SaleCoins1 && type <= IAPProductType::SaleCoins5;
}

}  // namespace

void StorePurchase::Buy(IAPProductType type, Callback<> onBought, bool hidePrevPopup) {
    // Drops the handlers of an earlier purchase, so its buyer is not told of this one.
    _purchase.Cancel();
    for (Event<>* const completed : {&_iap.OnCoinsPurchasingCompleted, &_iap.OnSalePurchasingCompleted}) {
        completed->Subscribe(_purchase, [this, onBought] {
            Finish();
            onBought();
        });
    }
    _iap.ErrorPurchasing.Subscribe(_purchase, [this, hidePrevPopup] {
        Finish();
        _navigation.ShowPopup(_dialogs.CreateError("purchase_failed"), hidePrevPopup);
    });

    _dialogs.ShowBusy();
    IsSalePack(type) ? _iap.BuySaleProduct(type) : _iap.BuyCoins(type);
}

void StorePurchase::Finish() {
    _purchase.Cancel();
    _dialogs.HideBusy();
}

}  // namespace glintfall
