/*
 * Loads a level's config together with the grid which that config names, and turns a written list
 * of levels into their numbers.
 */
#include "playtest/CampaignLevel.h"

#include <stdexcept>

#include "base/Text.h"
#include "ecs/GameStateContext.h"

namespace glintfall {

CampaignLevel CampaignLevel::Load(const Resources& resources, int number) {
    LevelConfig config = LevelConfig::Load(resources, number);
    // Has to come before the config is moved away below.
    auto grid = std::make_shared<GridConfig>(GridConfig::Load(resources, config.levelGrid));
    return {std::move(config), std::move(grid)};
}

// The copy shares the grid. The mode changes along with the moves, so that a timed level no longer
// counts as timed.
CampaignLevel CampaignLevel::WithoutLimit() const {
    CampaignLevel level = *this;
    level.config.gameMode = GameMode::MovesLevel;
    level.config.moves = MaxMovesComponent::Unlimited;
    return level;
}

std::vector<int> ParseLevelList(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string_view range : Split(list, ",")) {
        const size_t dash = range.find('-');
        // Text that is no number becomes 0, which the check below refuses at either end: "7-x"
        // gives a last of 0, less than 7.
        const int first = ParseInt(range.substr(0, dash)).value_or(0);
        const int last =
            dash == std::string_view::npos ? first : ParseInt(range.substr(dash + 1)).value_or(0);
        if (first < 1 || last < first) {
            throw std::invalid_argument(fmt::format("'{}' is no level and no range such as 1-20", range));
        }
        for (int number = first; number <= last; ++number) {
            numbers.push_back(number);
        }
    }
    if (numbers.empty()) {
        throw std::invalid_argument("No level is named");
    }
    return numbers;
}

}  // namespace glintfall
