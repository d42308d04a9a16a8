/*
 * Shows one booster's listing and sells it in three packs. Init picks the listing by the booster's
 * type and stores in _grant how to add that type, so that Show and Offer work alike for both
 * enumerations. A press on a pack pays first, then grants, then closes the popup.
 */
#include "popups/shops/BoosterShopPopup.h"

#include <array>

#include "player/Player.h"
#include "popups/shops/CoinPurchase.h"

namespace glintfall {

struct BoosterShopPopup::Listing {
    std::string_view spriteRole;
    /// Followed by "_title" and "_detail".
    std::string_view termStem;
    // The prices are for a whole pack, not for each piece: three hammers cost 200 together, where
    // three single ones would cost 300.
    int priceSmall;
    int priceMedium;
    int priceBig;
};

namespace {

// Both in the order of their enumeration.
constexpr std::array<BoosterShopPopup::Listing, 4> InLevelListings = {{
    {"hammerBoosterSprite", "booster_ingame_hammer", 100, 200, 300},
    {"sharkBoosterSprite", "booster_ingame_shark", 200, 400, 600},
    {"snakeBoosterSprite", "booster_ingame_snake", 200, 400, 600},
    {"shuffleBoosterSprite", "booster_ingame_shuffle", 50, 100, 150},
}};
// Indexed by the enumeration's value, so a new type needs its row at the same position. A value
// past the end makes `at` throw.
constexpr std::array<BoosterShopPopup::Listing, 2> LevelStartListings = {{
    {"linedestroyerBoosterSprite", "booster_start_linedestroyer", 70, 150, 220},
    {"balloonBoosterSprite", "booster_start_balloon", 50, 100, 150},
}};

}  // namespace

BoosterShopPopup::BoosterShopPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
}

void BoosterShopPopup::Init(BoosterType type) {
    // Set before Show, whose buttons call it. The type is captured by value and outlives this
    // call.
    _grant = [this, type](int count) { _services.player.AddBoosters(type, count); };
    Show(InLevelListings.at(static_cast<size_t>(type)));
}

void BoosterShopPopup::Init(LevelStartBoosterType type) {
    _grant = [this, type](int count) { _services.player.AddBoosters(type, count); };
    Show(LevelStartListings.at(static_cast<size_t>(type)));
}

void BoosterShopPopup::Show(const Listing& listing) {
    constexpr int SmallPack = 1;
    constexpr int MediumPack = 3;
    constexpr int LargePack = 5;

    // A stem of "booster_ingame_hammer" gives the term "booster_ingame_hammer_title".
    _headerText.SetTerm(std::string(listing.termStem) + "_title");
    _description.SetTerm(std::string(listing.termStem) + "_detail");
    for (Image* const image : _boosterImages) {
        image->SetSprite(GetNode().SpriteFor(listing.spriteRole));
    }
    Offer(SmallPack, listing.priceSmall, _smallPackButton, _smallPackText);
    Offer(MediumPack, listing.priceMedium, _mediumPackButton, _mediumPackText);
    Offer(LargePack, listing.priceBig, _largePackButton, _largePackText);
}

void BoosterShopPopup::Offer(int count, int price, Button& button, Text& priceText) {
    priceText.SetNumber(price);
    OnClick(button, [this, count, price] {
        // If the coins fall short, Pay has opened the coins shop; nothing is granted and this
        // popup is not closed, so the player can try again.
        if (_services.coinPurchase.Pay(price)) {
            _grant(count);
            Close();
        }
    });
}

}  // namespace glintfall
