// How every popup sells a pack for money: under the busy overlay, and with a dialog if it fails.
#pragma once

#include "base/Callback.h"
#include "ecs/MetaTypes.h"

namespace glintfall {

class Dialogs;
class IAPController;
class MenuNavigationController;

/// It outlives the popups, so the overlay goes even if the buyer has gone. Only the buyer hears the outcome,
/// however many popups that sell packs are stacked.
class StorePurchase {
public:
    StorePurchase(IAPController& iap, MenuNavigationController& navigation, const Dialogs& dialogs)
        : _iap(iap), _navigation(navigation), _dialogs(dialogs) {}

    /// A coin pack or a sale pack. It has been granted by the time `onBought` runs. `hidePrevPopup` is for
    /// the dialog that tells of a failed or cancelled purchase.
    void Buy(IAPProductType type, Callback<> onBought, bool hidePrevPopup = true);

private:
    void Finish();

    IAPController& _iap;
    MenuNavigationController& _navigation;
    const Dialogs& _dialogs;
    Scope _purchase;
};

}  // namespace glintfall
