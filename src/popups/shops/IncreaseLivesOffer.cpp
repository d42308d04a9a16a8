/*
 * Writes the price and both life limits into the panel, and sells the higher limit once. Buy
 * returns true when the player has the extra lives, whether paid for now or earlier.
 */
#include "popups/shops/IncreaseLivesOffer.h"

#include "base/Text.h"
#include "player/Player.h"
#include "popups/shops/CoinPurchase.h"

namespace glintfall {
namespace {

// Both shown and charged, so the two cannot differ.
constexpr int Price = 1300;

}  // namespace

IncreaseLivesOffer::IncreaseLivesOffer(Node& node, Player& player, const CoinPurchase& coinPurchase)
    : Behaviour(node), _player(player), _coinPurchase(coinPurchase) {
    Bind<Text>("increasePrice").SetNumber(Price);
    Bind<Text>("increasedLives").SetNumber(Player::IncreasedLivesValue);
    Bind<Text>("increaseDescription")
        .SetText(
            FormatText(Term("increase_lives_info"), Player::IncreasedLivesValue, Player::DefaultLivesValue));
}

bool IncreaseLivesOffer::Buy() {
    if (_player.HasExtraLives()) {
        return true;  // bought in the other popup, while this one waited under it
    }
    const bool paid = _coinPurchase.Pay(Price);
    if (paid) {
        // Only after the payment succeeded; a failed one changes no limit.
        _player.IncreaseMaxLives();
    }
    return paid;
}

}  // namespace glintfall
