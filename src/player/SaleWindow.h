// The timed sale: one pack is on offer during a window that recurs at random intervals. The window lives in
// the settings store, and moves on only when it is read.
#pragma once

#include "base/DateTime.h"
#include "player/ShopCatalogue.h"

namespace glintfall {

class Globals;
class Random;

struct GameCurrentSaleProduct {
    bool saleProductIsAvailable = false;
    /// Outside a window, the pack that the popups show all the same.
    SaleProduct saleProduct;
    DateTime endTime;
};

class SaleWindow {
public:
    SaleWindow(Globals& globals, Random& random) : _globals(globals), _random(random) {}

    /// The offer of this moment. Plans the next window when there is none or the last one is over.
    GameCurrentSaleProduct Read(const SaleProductList& packs, bool hasPurchased);
    /// Stores a window for that pack, after a random gap and of a random length.
    void PlanNext(const SaleProduct& pack);
    /// 12, 24 or 36 hours, drawn anew at each call.
    int GetTimeForNextSale();

private:
    void PlanFirst(const SaleProduct& pack);
    void Store(const SaleProduct& pack, DateTime start, DateTime end);

    Globals& _globals;
    Random& _random;
};

}  // namespace glintfall
