/*
 * Attaches the offer to its panel, and closes once Buy returns true; after a failed payment the
 * popup stays.
 */
#include "popups/shops/LivesOfferPopup.h"

namespace glintfall {

LivesOfferPopup::LivesOfferPopup(Node& node, const Services& services)
    : Popup(node), _offer(Bind("panel").Attach<IncreaseLivesOffer>(services.player, services.coinPurchase)) {
    OnClick(_closeButto, [this] { Close(); });
    OnClick(_buyButton, [this] {
        if (_offer.Buy()) {
            Close();
        }
    });
}

}  // namespace glintfall
