/*
 * Fills and combines a fixed array of amounts, one for each Good, which serves as a stock or as a
 * signed change. Sums and differences go entry by entry without clamping, so new minus old shows
 * losses as negative amounts.
 */
#include "monkey/Holdings.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "base/Enum.h"
#include "player/Player.h"

namespace glintfall {

// The values are positional and must follow the order of Good; two swapped counts would still
// compile.
Holdings Holdings::Of(const Player& player) {
    return {{player.BoosterHammerCount(), player.BoosterSharkCount(), player.BoosterSnakeCount(),
             player.BoosterShuffleCount(), player.BoosterLineDestroyerCount(), player.BoosterBalloonCount(),
             player.Coins()}};
}

Holdings Holdings::Of(Good good, int amount) {
    Holdings holdings;
    holdings.amounts[static_cast<size_t>(good)] = amount;
    return holdings;
}

Holdings Holdings::operator+(const Holdings& other) const {
    Holdings sum;
    std::ranges::transform(amounts, other.amounts, sum.amounts.begin(), std::plus());
    return sum;
}

Holdings Holdings::operator-(const Holdings& other) const {
    Holdings difference;
    std::ranges::transform(amounts, other.amounts, difference.amounts.begin(), std::minus());
    return difference;
}

std::string Holdings::Text() const {
    std::string text;
    for (const Good good : ValuesOf<Good>) {
        if ((*this)[good] != 0) {
            // The sign is written for gains as well, so the text reads as a change.
            text += fmt::format("{}{:+} {}", text.empty() ? "" : " ", (*this)[good], NameOf(good));
        }
    }
    return text.empty() ? "nothing" : text;
}

}  // namespace glintfall
