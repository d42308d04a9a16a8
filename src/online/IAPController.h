// Sells coin packs and sale packs through the store, and grants what was bought.
#pragma once

#include <string>

#include "base/Event.h"
#include "base/Random.h"
#include "online/services/Analytics.h"
#include "online/services/StoreService.h"
#include "player/ShopCatalogue.h"

namespace glintfall {

class Player;

class IAPController : public Owner {
public:
    IAPController(StoreService& store, Analytics& analytics, Player& player, Random& random);

    /// Starts the store. When it has answered, the player's catalogue has its prices.
    void Init();
    bool IsInitialized() const { return _initialized; }

    /// Each ends in its completion event or in `ErrorPurchasing`, which may be raised inside the call. A type
    /// of the other kind does nothing.
    void BuyCoins(IAPProductType type);
    void BuySaleProduct(IAPProductType type);

    Event<> OnCoinsPurchasingCompleted;
    Event<> OnSalePurchasingCompleted;
    /// Also for a purchase that the player cancelled.
    Event<> ErrorPurchasing;
    /// Any push of the player's failed. What was granted stays granted.
    Event<const std::string&> UpdatePlayerError;

private:
    void InitializePurchasing();
    void OnInitialized();
    void BuyProductID(const std::string& productId);
    void ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
    void OnUpdatePlayerError(const std::string& error);
    void Grant(const IAPProduct& pack, const StoreProduct& product);
    void Grant(const SaleProduct& pack, const StoreProduct& product);
    void ReportSale(const StoreProduct& product, std::string itemType);
    void SetNextSaleproduct(bool calculateNextDate);

    StoreService& _store;
    Analytics& _analytics;
    Player& _player;
    Random& _random;
    bool _initialized = false;
};

}  // namespace glintfall
