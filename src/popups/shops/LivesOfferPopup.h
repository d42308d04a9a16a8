// Offers the higher maximum of lives by itself. The map shows it once.
#pragma once

#include "popups/shops/IncreaseLivesOffer.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class LivesOfferPopup final : public Popup {
public:
    struct Services {
        Player& player;
        const CoinPurchase& coinPurchase;
    };

    LivesOfferPopup(Node& node, const Services& services);

private:
    Button& _closeButto = Bind<Button>("closeButto");
    Button& _buyButton = Bind<Button>("buyButton");
    IncreaseLivesOffer& _offer;
};

using LivesOfferPopupFactory = PopupFactory<LivesOfferPopup>;

}  // namespace glintfall
