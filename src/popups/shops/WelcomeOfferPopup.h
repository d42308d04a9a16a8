// Sells the two welcome packs of coins. Nothing in the game opens it at present.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Player;
class StorePurchase;

// Both packs go through the same private Offer; they differ only in the product type and widgets
// handed to it.
class WelcomeOfferPopup final : public Popup {
public:
    struct Services {
        Player& player;
        StorePurchase& storePurchase;
    };

    WelcomeOfferPopup(Node& node, const Services& services);

private:
    void Offer(IAPProductType type, Button& button, Text& coinsText, Text& priceText);

    // A copy of the struct, but its members are references, so the player and the store must
    // outlive the popup.
    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    // The spelling is part of the key given to Bind, so changing the string changes what is looked
    // up.
    Button& _smallAmounCoinsButton = Bind<Button>("smallAmounCoinsButton");
    Button& _lagreAmountCoinsButton = Bind<Button>("lagreAmountCoinsButton");
    Text& _smallCoins = Bind<Text>("smallCoins");
    Text& _largeCoins = Bind<Text>("largeCoins");
    Text& _smallPrice = Bind<Text>("smallPrice");
    Text& _largePrice = Bind<Text>("largePrice");
};

using WelcomeOfferPopupFactory = PopupFactory<WelcomeOfferPopup>;

}  // namespace glintfall
