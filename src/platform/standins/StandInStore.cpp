/*
 * Sells the products listed in the settings without a payment. A purchase goes through scheduler
 * tasks: one puts the product on the sheet and raises SheetRequested, and after Answer another
 * raises Purchased or PurchaseFailed. _onSheet holds the one purchase that waits for an answer,
 * and another is refused while it is there.
 */
#include "platform/standins/StandInStore.h"

#include <fmt/core.h>

namespace glintfall {

StandInStore::StandInStore(Scheduler& scheduler, const ServiceSettings& settings)
    : _scheduler(scheduler), _config(settings.standIns["store"]) {}

void StandInStore::Initialize(const std::vector<std::string>& productIds, Callback<> onInitialized,
                              Callback<const std::string&> onFailed) {
    if (ReadStandInOutcome(_config["initialize"]) != StandInOutcome::Succeed) {
        _scheduler.Delay(*this, 0, [onFailed] { onFailed("PurchasingUnavailable"); });
        return;
    }
    std::vector<StoreProduct> products;
    products.reserve(productIds.size());
    for (const std::string& id : productIds) {
        products.push_back(Describe(id));
    }
    // The list is published just before the callback, so Products keeps its earlier content until
    // then.
    _scheduler.Delay(*this, 0, [this, products, onInitialized] {
        _products = products;
        onInitialized();
    });
}

void StandInStore::InitiatePurchase(const StoreProduct& product) {
    _scheduler.Delay(*this, 0, [this, product] { RequestSheet(product); });
}

void StandInStore::Answer(StandInOutcome outcome) {
    if (!_onSheet) {
        return;
    }
    // The sheet is emptied now, not in the task. A second answer in the same frame therefore finds
    // nothing and is ignored, and a listener of the result finds the sheet free.
    _scheduler.Delay(*this, 0, [this, outcome, product = *std::exchange(_onSheet, std::nullopt)] {
        if (outcome == StandInOutcome::Succeed) {
            Purchased.Raise(product);
        } else {
            PurchaseFailed.Raise(product,
                                 outcome == StandInOutcome::Cancel ? "UserCancelled" : "PaymentDeclined");
        }
    });
}

StoreProduct StandInStore::Describe(const std::string& productId) const {
    constexpr int CentsPerUnit = 100;

    const Json listing = _config["products"][productId];
    if (listing.IsNull()) {
        // A product without a listing gets only its id, so the list still has one entry for each
        // id asked for.
        return {.id = productId};
    }
    // The price text is split with whole numbers and padded to two digits: 1005 cents give 10 and
    // 5, shown as "10.05" after the currency sign.
    const int cents = listing["cents"].AsInt();
    return {.id = productId,
            .title = listing["title"].AsString(),
            .availableToPurchase = true,
            .localizedPriceText = fmt::format("{}{}.{:02}", _config["currencySign"].AsString(),
                                              cents / CentsPerUnit, cents % CentsPerUnit),
            .localizedPrice = static_cast<double>(cents) / CentsPerUnit,
            .currencyCode = _config["currencyCode"].AsString()};
}

void StandInStore::RequestSheet(const StoreProduct& product) {
    if (_onSheet) {
        PurchaseFailed.Raise(product, "ExistingPurchasePending");
    } else if (!SheetRequested.HasSubscribers()) {
        PurchaseFailed.Raise(product, "PurchasingUnavailable");
    } else {
        // Set before the event, so that a listener may answer from inside its handler.
        _onSheet = product;
        SheetRequested.Raise(product);
    }
}

}  // namespace glintfall
