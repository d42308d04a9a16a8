#include "online/IAPController.h"

#include <algorithm>
#include <functional>

#include "base/Enum.h"
#include "base/Log.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// The first element whose `field` has that value, or null.
auto* FindBy(auto& items, auto field, const auto& value) {
    const auto found = std::ranges::find(items, value, field);
    return found == std::end(items) ? nullptr : &*found;
}

void OnInitializeFailed(const std::string& reason) {
    Log::Warning("OnInitializeFailed InitializationFailureReason:{}", reason);
}

}  // namespace

IAPController::IAPController(StoreService& store, Analytics& analytics, Player& player, Random& random)
    : _store(store), _analytics(analytics), _player(player), _random(random) {
    _player.UpdatePlayerError.Subscribe(*this, std::bind_front(&IAPController::OnUpdatePlayerError, this));
    _store.Purchased.Subscribe(*this, std::bind_front(&IAPController::ProcessPurchase, this));
    _store.PurchaseFailed.Subscribe(*this, std::bind_front(&IAPController::OnPurchaseFailed, this));
}

void IAPController::Init() {
    if (!_initialized) {
        InitializePurchasing();
    }
}

void IAPController::InitializePurchasing() {
    std::vector<std::string> productIds;
    for (const IAPProduct& pack : _player.IapProducts()) {
        productIds.push_back(pack.productId);
        Log::Info("CoinsShop: Prodcut added");
        Log::Info("CoinsShop: ID: {}", pack.productId);
        Log::Info("CoinsShop: price: {}", pack.price);
    }
    for (const SaleProduct& pack : _player.SaleProducts()) {
        productIds.push_back(pack.productId);
    }
    try {
        _store.Initialize(productIds, {*this, [this] { OnInitialized(); }}, {*this, OnInitializeFailed});
    } catch (const std::exception& error) {
        Log::Info("CoinsShop: Prodcut added error");
        Log::Warning("{}", error.what());
        ErrorPurchasing.Raise();
    }
}

void IAPController::OnInitialized() {
    Log::Info("OnInitialized: PASS");
    _initialized = true;
    for (const StoreProduct& product : _store.Products()) {
        if (IAPProduct* pack = FindBy(_player.IapProducts(), &IAPProduct::productId, product.id)) {
            pack->price = product.localizedPriceText;
        }
        if (SaleProduct* pack = FindBy(_player.SaleProducts(), &SaleProduct::productId, product.id)) {
            pack->price = product.localizedPriceText;
        }
    }
}

void IAPController::BuyCoins(IAPProductType type) {
    Log::Info("{} coin packs", _player.IapProducts().size());
    const IAPProduct* pack = FindBy(_player.IapProducts(), &IAPProduct::productType, type);
    if (!pack) {
        Log::Info("CoinsShop Buy: Product Null");
        return;
    }
    Log::Info("Buy Coins product {} Id {}", NameOf(type), pack->productId);
    BuyProductID(pack->productId);
}

void IAPController::BuySaleProduct(IAPProductType type) {
    if (const SaleProduct* pack = FindBy(_player.SaleProducts(), &SaleProduct::productType, type)) {
        Log::Info("Buy Sale product {} Id {}", NameOf(type), pack->productId);
        BuyProductID(pack->productId);
    }
}

void IAPController::BuyProductID(const std::string& productId) {
    if (!_initialized) {
        Log::Warning("BuyProductID FAIL. Not initialized.");
        ErrorPurchasing.Raise();
        return;
    }
    const StoreProduct* product = FindBy(_store.Products(), &StoreProduct::id, productId);
    if (!product || !product->availableToPurchase) {
        Log::Warning(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        ErrorPurchasing.Raise();
        return;
    }
    Log::Info("Purchasing product asychronously: '{}'", productId);
    _store.InitiatePurchase(*product);
}

void IAPController::ProcessPurchase(const StoreProduct& product) {
    if (const IAPProduct* pack = FindBy(_player.IapProducts(), &IAPProduct::productId, product.id)) {
        Grant(*pack, product);
    }
    if (const SaleProduct* pack = FindBy(_player.SaleProducts(), &SaleProduct::productId, product.id)) {
        Grant(*pack, product);
    }
    // On return the store forgets the purchase, and could not deliver it again after a crash.
    _player.GetGlobals().Store().Flush();
}

void IAPController::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.id, reason);
    ErrorPurchasing.Raise();
}

void IAPController::OnUpdatePlayerError(const std::string& error) {
    UpdatePlayerError.Raise(error);
}

void IAPController::Grant(const IAPProduct& pack, const StoreProduct& product) {
    Log::Info("ProcessPurchase: PASS. Product: '{}'", product.id);
    _player.AddCoins(pack.getCoins);
    ReportSale(product, "regular");
    _player.SetAdsDisabled(true);
    if (pack.productType != IAPProductType::RegCoins02) {
        SetNextSaleproduct(false);
    }
    OnCoinsPurchasingCompleted.Raise();
}

void IAPController::Grant(const SaleProduct& pack, const StoreProduct& product) {
    Log::Info("ProcessPurchase: PASS. Product: '{}'", product.id);
    ReportSale(product, "sale");
    _player.AddCoins(pack.coins);
    for (const BoosterType type : {BoosterType::Shark, BoosterType::Snake, BoosterType::Hammer}) {
        _player.AddBoosters(type, pack.boosters);
    }
    _player.SetAdsDisabled(true);
    SetNextSaleproduct(true);
    OnSalePurchasingCompleted.Raise();
}

void IAPController::ReportSale(const StoreProduct& product, std::string itemType) {
    _analytics.NewBusinessEvent({.currency = product.currencyCode,
                                 .amount = static_cast<int>(product.localizedPrice),
                                 .itemType = std::move(itemType),
                                 .itemId = product.id,
                                 .cartType = std::to_string(_player.CurrentLevel())});
}

void IAPController::SetNextSaleproduct(bool calculateNextDate) {
    // Someone who has paid is offered one of the two larger packs next.
    constexpr int FirstPack = 2;
    constexpr int PackCount = 2;

    Globals& globals = _player.GetGlobals();
    const SaleProduct& next = _player.SaleProducts().at(_random.Range(FirstPack, FirstPack + PackCount));
    if (!calculateNextDate && globals.GameCurrentSaleProductStartTime() < globals.GetClock().Now()) {
        globals.SetGameCurrentSaleProductId(next.productId);
    } else {
        _player.GetSaleWindow().PlanNext(next);
    }
}

}  // namespace glintfall
