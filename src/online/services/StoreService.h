// What the game needs of a store's purchasing service. All products are consumables.
#pragma once

#include <string>
#include <vector>

#include "base/Event.h"

namespace glintfall {

struct StoreProduct {
    std::string id;
    std::string title;
    bool availableToPurchase = false;
    /// As the store would show it: "$1.99".
    std::string localizedPriceText;
    double localizedPrice = 0;
    std::string currencyCode;
};

class StoreService {
public:
    virtual ~StoreService() = default;

    /// Registers the products, and later calls one of the two; `onFailed` gets the reason. May throw.
    virtual void Initialize(const std::vector<std::string>& productIds, Callback<> onInitialized,
                            Callback<const std::string&> onFailed) = 0;
    /// Empty until the store is initialised.
    virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Later raises one of the two events.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;

    /// The store takes the purchase as finished when the handlers have returned.
    Event<const StoreProduct&> Purchased;
    /// With the reason. A purchase that the player cancelled has failed too.
    Event<const StoreProduct&, const std::string&> PurchaseFailed;
};

}  // namespace glintfall
