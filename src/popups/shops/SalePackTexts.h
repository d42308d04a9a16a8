// The texts that show a sale pack, wherever it is offered: the sale popup and the lost popup's block.
#pragma once

#include <array>

namespace glintfall {

class Text;
struct SaleProduct;

struct SalePackTexts {
    Text& coins;
    Text& price;
    /// One for each of the pack's three boosters, of which it holds the same number.
    std::array<Text*, 3> boosters;

    void Show(const SaleProduct& pack) const;
};

}  // namespace glintfall
