// The eight tiers of versus play. The server places a player; the game only shows the table.
#pragma once

#include <array>
#include <string_view>

namespace glintfall {

struct RankTier {
    static constexpr int OpenEnded = -1;

    /// Shown as it stands, and the server's key for the tier.
    std::string_view name;
    int minimum;
    int maximum;
    std::string_view medal;
};

inline constexpr std::array<RankTier, 8> RanksNames = {{
    {"Novice", 0, 399, "icons/medal_1"},
    {"Greenhorn", 400, 1199, "icons/medal_2"},
    {"Expert", 1200, 1999, "icons/medal_3"},
    {"Master", 2000, 2999, "icons/medal_4"},
    {"Grand Master", 3000, 4999, "icons/medal_5"},
    {"Legend", 5000, 7999, "icons/medal_6"},
    {"Divine", 8000, 11999, "icons/medal_7"},
    {"Splasher", 12000, RankTier::OpenEnded, "icons/medal_8"},
}};

/// The sprite of a tier's medal; the lowest one for a name that is not in the table.
constexpr std::string_view MedalOf(std::string_view rankName) {
    for (const RankTier& tier : RanksNames) {
        if (tier.name == rankName) {
            return tier.medal;
        }
    }
    return RanksNames.front().medal;
}

}  // namespace glintfall
