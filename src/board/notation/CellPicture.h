// One cell of a board drawn as text, and the word that stands for it (docs/board-notation.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ecs/BoardTypes.h"

namespace glintfall {

struct CellPicture {
    static constexpr int FreshDryHealth = 3;

    bool hole = false;
    /// Coloured leaves and boxes are `Leaf` and `Box` with a colour.
    std::optional<FieldContentType> content;
    GridItemColor color = GridItemColor::Undefined;
    int health = 0;
    bool standingTape = false;
    /// What an eddings object still holds, on its parent cell. Empty stands for all five.
    std::vector<GridItemColor> fillings;

    bool caged = false;
    bool glued = false;
    int dryHealth = 0;  ///< 0 on ordinary ground.
    bool waterExit = false;
    bool rainbowStain = false;

    /// Throws std::invalid_argument with the reason when `word` is no cell.
    static CellPicture Parse(std::string_view word);
    std::string ToText() const;

    /// The health that a content has when its word names none; 0 for those that take no damage.
    static int UsualHealth(FieldContentType type);

    bool IsSelectable() const;
    bool IsTwoByTwo() const;

    bool operator==(const CellPicture&) const = default;
};

}  // namespace glintfall
