#include "player/SaleWindow.h"

#include <algorithm>

#include "base/Random.h"
#include "player/Globals.h"

namespace glintfall {
namespace {

// Those who have bought something before are shown larger packs.
constexpr size_t StarterPack = 0;
constexpr size_t BuyerStandingPack = 1;
constexpr size_t BuyerSalePack = 2;

const SaleProduct& FindPack(const SaleProductList& packs, std::string_view productId) {
    const auto found = std::ranges::find(packs, productId, &SaleProduct::productId);
    return found != packs.end() ? *found : packs[StarterPack];
}

}  // namespace

GameCurrentSaleProduct SaleWindow::Read(const SaleProductList& packs, bool hasPurchased) {
    const DateTime now = _globals.GetClock().Now();
    const std::string productId = _globals.GameCurrentSaleProductId();
    GameCurrentSaleProduct offer{.saleProduct = packs[hasPurchased ? BuyerStandingPack : StarterPack]};

    if (productId.empty()) {
        PlanFirst(packs[StarterPack]);
        offer.endTime = _globals.GameCurrentSaleProductEndTime();
    } else if (_globals.GameCurrentSaleProductStartTime() < now) {
        offer.endTime = _globals.GameCurrentSaleProductEndTime();
        if (now > offer.endTime) {
            PlanNext(packs[hasPurchased ? BuyerSalePack : StarterPack]);
        } else {
            offer.saleProductIsAvailable = true;
            offer.saleProduct = FindPack(packs, productId);
        }
    }
    return offer;
}

void SaleWindow::PlanNext(const SaleProduct& pack) {
    const DateTime start = _globals.GetClock().Now() + TimeSpan::FromHours(GetTimeForNextSale());
    Store(pack, start, start + TimeSpan::FromHours(GetTimeForNextSale()));
}

int SaleWindow::GetTimeForNextSale() {
    static constexpr int Hours[] = {12, 24, 36};
    return _random.Pick(Hours);
}

/// The end counts from now, not from the start, so it may well come first: this window is meant to be opened
/// early, when the player first closes the coins shop.
void SaleWindow::PlanFirst(const SaleProduct& pack) {
    constexpr TimeSpan Delay = TimeSpan::FromHours(24);
    const DateTime now = _globals.GetClock().Now();
    Store(pack, now + Delay, now + TimeSpan::FromHours(GetTimeForNextSale()));
}

void SaleWindow::Store(const SaleProduct& pack, DateTime start, DateTime end) {
    _globals.SetGameCurrentSaleProductId(pack.productId);
    _globals.SetGameCurrentSaleProductStartTime(start);
    _globals.SetGameCurrentSaleProductEndTime(end);
}

}  // namespace glintfall
