/*
 * Connects the template's buttons to products, starts purchases and reports failures. The
 * constructor matches each button with its product and subscribes to the results of sharing and of
 * updating the player. Buy hands the payment to StorePurchase and closes the shop on success.
 * Errors from either source end in ShowApology, which keeps to one dialog at a time.
 */
#include "popups/shops/CoinsShopPopup.h"

#include "base/Enum.h"
#include "base/Log.h"
#include "online/FBController.h"
#include "online/IAPController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "popups/shops/StorePurchase.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

CoinsShopPopup::CoinsShopPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
    Log::Info("CoinsShop: Looking for Products");
    for (size_t i = 0; i < _buyCoinsButtons.size(); ++i) {
        // The three lists are matched by position, so the template has to keep them in the same
        // order. With fewer texts than buttons, `at` throws.
        Offer(*_buyCoinsButtons[i], *_productCoinsTexts.at(i), *_productPriceTexts.at(i));
    }

    _services.iap.UpdatePlayerError.Subscribe(*this, [this](const std::string&) { OnUpdatePlayerError(); });
    _services.fb.OnFBCoinsShopShared.Subscribe(*this, [this] { EndSharing(); });
    _services.fb.OnFBCoinsShopSharedCancel.Subscribe(*this, [this] { EndSharing(); });
    _services.fb.OnFBCoinsShopSharedError.Subscribe(*this, [this] {
        EndSharing();
        ShowApology();
    });
}

void CoinsShopPopup::OnFBShareButtonClicked() {
    PlayClick();
    // The shop cannot be closed by its button while sharing is under way. Success, cancel and
    // error all go through EndSharing, which enables it again.
    _closeButton.SetInteractable(false);
    _services.dialogs.ShowBusy();
    _services.fb.FBShareCoinsShop();
}

void CoinsShopPopup::OnSaleButtonClicked(const SaleProduct& pack) {
    PlayClick();
    Buy(pack.productType);
}

void CoinsShopPopup::OnDisposed() {
    Globals& globals = _services.player.GetGlobals();
    // Only the first closing stores a start time; later ones leave the running sale's clock alone.
    if (!globals.CoinsShopWasOpen()) {
        globals.SetCoinsShopWasOpen(true);
        globals.SetGameCurrentSaleProductStartTime(globals.GetClock().Now());
    }
}

void CoinsShopPopup::Offer(Button& buyCoinsButton, Text& coinsText, Text& priceText) {
    const auto type = ParseEnum<IAPProductType>(buyCoinsButton.Data().values["iapProductType"].StringOr(""));
    if (!type) {
        // Such a button gets no click handler, and its texts stay as they were.
        Log::Error("{}: no such product type", buyCoinsButton.Place());
        return;
    }
    // Generic because the two product structs name their coins differently. If both lists hold the
    // same type, the sale product's texts win, as it is looked up last.
    const auto showIfOffered = [&](const auto& pack, int coins) {
        if (pack.productType == type) {
            Log::Info("CoinsShop: Product found with price{} For Product: {}", pack.price, pack.productId);
            coinsText.SetNumber(coins);
            priceText.SetText(pack.price);
        }
    };
    for (const IAPProduct& pack : _services.player.IapProducts()) {
        showIfOffered(pack, pack.getCoins);
    }
    for (const SaleProduct& pack : _services.player.SaleProducts()) {
        showIfOffered(pack, pack.coins);
    }
    // Copies the value out of the optional, which is a local and gone by the time of a click.
    buyCoinsButton.Clicked.Subscribe(*this, [this, type = *type] { Buy(type); });
}

void CoinsShopPopup::Buy(IAPProductType type) {
    const auto onBought = [this] {
        _services.iap.UpdatePlayerError.Unsubscribe(*this);  // "try again" would now mean paying twice
        PlayClick();
        CloseWhenOnTop();
    };
    _services.storePurchase.Buy(type, {*this, onBought}, false);
}

void CoinsShopPopup::OnUpdatePlayerError() {
    // A failure that arrives while the shop is already leaving is ignored, so it neither hides the
    // busy dialog nor opens an apology.
    if (!IsLeaving()) {
        _services.dialogs.HideBusy();
        ShowApology();
    }
}

void CoinsShopPopup::EndSharing() {
    _services.dialogs.HideBusy();
    _closeButton.SetInteractable(true);
}

void CoinsShopPopup::ShowApology() {
    // Pushes fail in runs, and one dialog says it for all of them.
    if (!_apology) {
        // Held weakly, so the shop does not keep the dialog alive, and a failure after it has gone
        // can show a new one.
        _apology = _services.dialogs.CreateError();
        Navigation().ShowPopup(*_apology, false);
    }
}

}  // namespace glintfall
