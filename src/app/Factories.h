// Every screen's and popup's factory, with what it is given. Nothing is looked up: this is all the wiring.
#pragma once

#include "app/AppServices.h"
#include "popups/sheets/AdSheet.h"
#include "popups/sheets/StoreSheet.h"
#include "popups/shops/BoosterShopPopup.h"
#include "popups/shops/CoinPurchase.h"
#include "popups/shops/CoinsShopPopup.h"
#include "popups/shops/LivesOfferPopup.h"
#include "popups/shops/LivesShopPopup.h"
#include "popups/shops/SalePopup.h"
#include "popups/shops/StorePurchase.h"
#include "popups/shops/WelcomeOfferPopup.h"

namespace glintfall {

/// Services are references, so a factory may be given one that is declared further down.
struct Factories {
    explicit Factories(AppServices& services) : app(services) {}

    AppServices& app;

    // ---- Shops and offers
    StorePurchase storePurchase{app.iap, app.navigation, app.dialogs};
    const CoinsShopPopupFactory coinsShop{
        app.popups, "CoinsShopPopup", {app.player, app.iap, app.fb, storePurchase, app.dialogs}};
    const CoinPurchase coinPurchase{app.player, app.navigation, coinsShop};
    const SalePopupFactory sale{app.popups, "SalePopup", {storePurchase}};
    const WelcomeOfferPopupFactory welcomeOffer{app.popups, "WelcomeOfferPopup", {app.player, storePurchase}};
    const BoosterShopPopupFactory boosterShop{app.popups, "BoosterShopPopup", {app.player, coinPurchase}};
    const LevelStartBoosterShopPopupFactory levelStartBoosterShop{
        app.popups, "LevelStartBoosterShopPopup", {app.player, coinPurchase}};
    const LivesShopPopupFactory livesShop{
        app.popups, "LivesShopPopup", {app.player, app.ads, coinPurchase, app.dialogs, livesShop, [] {}}};
    const LivesOfferPopupFactory livesOffer{app.popups, "LivesOfferPopup", {app.player, coinPurchase}};
    const StoreSheetFactory storeSheet{app.popups, "StoreSheet"};
    const AdSheetFactory adSheet{app.popups, "AdSheet"};

    // ---- Chests, daily bonus and challenges

    // ---- Profile and settings

    // ---- The level and its popups

    // ---- Friends, search and ranking

    // ---- Versus games and their history

    // ---- The map and the start screen
};

}  // namespace glintfall
