/*
 * Works out which changes of the player's holdings a click may cause. An outcome is one permitted
 * change, a list of them holds alternatives, and an empty list permits none. OutcomesOfClick names
 * the control by its popup and picks the matching rule, whose helpers list the prizes and take off
 * the price. Services leave no trace in the holdings but their price, so HasGotWhatWasPaidFor
 * looks them up in the same table after the click and asks whether the player has them.
 * ContentsOfPack has a table of its own for the store's products.
 */
#include "monkey/Tariff.h"

#include <algorithm>

#include "app/AppServices.h"
#include "drive/Board.h"
#include "monkey/Journal.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {
namespace {

using enum Good;
using Outcomes = std::vector<Holdings>;

// An inactive node hides everything below it. The whole text must match, so a price of 70 is not
// found in a label that says 170.
bool Shows(Node& node, const std::string& text) {
    const auto* const label = dynamic_cast<Text*>(&node);
    return node.IsActive() &&
           ((label && label->GetText() == text) ||
            std::ranges::any_of(node.Children(), [&](Node& child) { return Shows(child, text); }));
}

// The default is one outcome that changes nothing, not an empty list, so a service still yields
// one outcome: its price.
Outcomes AtPrice(int price, Popup& popup, Outcomes goods = {{}}) {
    if (!Shows(popup.GetNode(), std::to_string(price))) {
        return {};
    }
    for (Holdings& each : goods) {
        // The price comes off each alternative: a wheel prize of 20 coins for a spin at 70 becomes
        // a change of -50.
        each = each - Holdings::Of(Coins, price);
    }
    return goods;
}

Outcomes AnyCoins(std::initializer_list<int> amounts) {
    Outcomes outcomes;
    for (const int amount : amounts) {
        outcomes.push_back(Holdings::Of(Coins, amount));
    }
    return outcomes;
}

Outcomes OrAnyBooster(Outcomes outcomes) {
    for (const Good booster : {Hammer, Shark, Snake, Shuffle, LineDestroyer, Balloon}) {
        // Adds six alternatives of one booster each, not one outcome with six boosters.
        outcomes.push_back(Holdings::Of(booster, 1));
    }
    return outcomes;
}

Outcomes WheelPrizes() {
    return OrAnyBooster(AnyCoins({20, 25, 35, 50}));
}

// `picked` is how many treasures have been taken before this click. The first gives coins, the
// second and third a booster, and after that nothing is due.
Outcomes Treasures(const ChestController& chest, int picked) {
    constexpr int TreasuresInAChest = 3;
    if (!chest.chestIsActive() || picked >= TreasuresInAChest) {
        return {};
    }
    return picked == 0 ? AnyCoins({20, 25, 30, 35}) : OrAnyBooster({});
}

Outcomes BoosterPack(Popup& shop, std::string_view button) {
    struct Listing {
        std::string_view title;
        Good good;
        std::array<int, 3> prices;
    };
    constexpr Listing Listings[] = {
        {"booster_ingame_hammer_title", Hammer, {100, 200, 300}},
        {"booster_ingame_shark_title", Shark, {200, 400, 600}},
        {"booster_ingame_snake_title", Snake, {200, 400, 600}},
        {"booster_ingame_shuffle_title", Shuffle, {50, 100, 150}},
        {"booster_start_linedestroyer_title", LineDestroyer, {70, 150, 220}},
        {"booster_start_balloon_title", Balloon, {50, 100, 150}},
    };
    constexpr std::array Counts = {1, 3, 5};

    // Whatever is neither small nor medium counts as the large pack. The size indexes both the
    // prices and Counts, so their orders must agree: a medium hammer pack is 3 hammers for 200
    // coins.
    const size_t size = button.starts_with("small") ? 0 : button.starts_with("medium") ? 1 : 2;
    for (const Listing& listing : Listings) {
        // The shop is recognized by its title as the game's own terms give it, so this works in
        // whatever language the run has drawn.
        if (Shows(shop.GetNode(), shop.GetScene().Terms().Get(listing.title))) {
            return AtPrice(listing.prices[size], shop, {Holdings::Of(listing.good, Counts[size])});
        }
    }
    return {};
}

/// Something bought with coins that is no stock.
struct Service {
    // Must equal what FullName gives for the button, popup class included.
    std::string_view click;
    int price;
    // Asked before the click, to see whether there is anything to buy, and again after it, to see
    // whether it was delivered.
    bool (*isHad)(HeadlessGame&);
};

bool HasExtraLives(HeadlessGame& game) {
    return game.App().player.HasExtraLives();
}

// More moves count as had when the level no longer has a result. That check needs a level to be
// there.
constexpr Service Services[] = {
    {"LostPopup/addMovesButton", 70, [](HeadlessGame& game) { return !FindLevel(game)->Result(); }},
    {"LivesShopPopup/refillAllButton", 80,
     [](HeadlessGame& game) { return game.App().player.HasFullLives(); }},
    {"LivesShopPopup/buyButton", 1300, HasExtraLives},
    {"LivesOfferPopup/buyButton", 1300, HasExtraLives},
    {"UnlockMultiplayerPopup/unlockWithCoinsButton", 400,
     [](HeadlessGame& game) { return game.App().player.UnlimitedMultiplayer(); }},
};

const Service* FindService(std::string_view click) {
    const auto* const service = std::ranges::find(Services, click, &Service::click);
    return service == std::end(Services) ? nullptr : service;
}

}  // namespace

Popup* PopupOf(Button& control) {
    Node* node = &control;
    // The search starts at the control's own node and ends with null if no popup is found up to
    // the root.
    while (node && !node->Get<Popup>()) {
        node = node->Parent();
    }
    return node ? node->Get<Popup>() : nullptr;
}

std::string FullName(Button& control) {
    const Popup* const popup = PopupOf(control);
    return fmt::format("{}/{}", popup ? popup->ClassName() : "", control.Name());
}

std::vector<Holdings> OutcomesOfClick(Button& control, HeadlessGame& game) {
    constexpr int SpinPrice = 70;

    Player& player = game.App().player;
    // The control must lie in a popup, since the result is not checked.
    Popup& popup = *PopupOf(control);
    const std::string name = FullName(control);
    if (popup.ClassName().ends_with("BoosterShopPopup") && name.ends_with("PackButton")) {
        return BoosterPack(popup, control.Name());
    }
    // A service that the player already has matches none of the rules below either, so it ends
    // with no permitted change and must cost nothing.
    if (const Service* const service = FindService(name); service && !service->isHad(game)) {
        return AtPrice(service->price, popup);
    }
    if (name == "DailyBonusPopup/collectButton" && player.GetDailyBonusController().IsDailyBonusAvailable()) {
        return WheelPrizes();
    }
    if (name == "DailyBonusPopup/spinAgainButton") {
        return AtPrice(SpinPrice, popup, WheelPrizes());
    }
    if (name.starts_with("ChallengeRewardLevelsPopup/treasureButtons")) {
        return Treasures(player.GetLevelChestController(), player.TreasuresCollectedLevels());
    }
    if (name.starts_with("ChallengeRewardBucketsPopup/treasureButtons")) {
        return Treasures(player.GetBucketsChestController(), player.TreasuresCollectedBuckets());
    }
    return {};
}

bool HasGotWhatWasPaidFor(std::string_view click, HeadlessGame& game) {
    const Service* const service = FindService(click);
    // A click that buys no service passes, so the question may be asked about any click.
    return !service || service->isHad(game);
}

Holdings ContentsOfPack(std::string_view productId) {
    struct Pack {
        std::string_view id;
        int coins;
        // Counts for each of three kinds: coins_sale_2 brings 1100 coins and 3 hammers, 3 sharks
        // and 3 snakes.
        int boosters = 0;
    };
    constexpr Pack Packs[] = {
        {"coins_reg_02", 150},     {"coins_reg_05", 500},      {"coins_reg_10", 1000},
        {"coins_reg_20", 2000},    {"coins_reg_50", 5000},     {"coins_welcome_1", 600},
        {"coins_welcome_2", 1400}, {"coins_sale_1", 600, 1},   {"coins_sale_2", 1100, 3},
        {"coins_sale_3", 2200, 5}, {"coins_sale_4", 4400, 12}, {"coins_sale_5", 8800, 25},
    };
    const auto* const pack = std::ranges::find(Packs, productId, &Pack::id);
    if (pack == std::end(Packs)) {
        throw Finding("the store sells {}, of which the tariff knows nothing", productId);
    }
    return Holdings::Of(Coins, pack->coins) + Holdings::Of(Hammer, pack->boosters) +
           Holdings::Of(Shark, pack->boosters) + Holdings::Of(Snake, pack->boosters);
}

}  // namespace glintfall
