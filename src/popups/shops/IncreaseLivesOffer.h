// The offer to hold more lives for good: a part of the lives shop, and the whole of the lives offer.
#pragma once

#include "engine/Behaviour.h"

namespace glintfall {

class CoinPurchase;
class Player;

class IncreaseLivesOffer final : public Behaviour {
public:
    IncreaseLivesOffer(Node& node, Player& player, const CoinPurchase& coinPurchase);

    /// Whether the player could pay. If not, the coins shop has opened.
    [[nodiscard]] bool Buy();

private:
    Player& _player;
    const CoinPurchase& _coinPurchase;
};

}  // namespace glintfall
