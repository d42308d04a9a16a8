// The eight tiers that versus points place a player in. The game has its own tables of them, which the
// server, using base alone, cannot include; a test of the server holds the two together.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string_view>

namespace glintfall {

struct ServerTier {
    std::string_view name;
    int minScore;
    int maxScore;
    /// One character for each map index: 'T' where the game's table for time games has a timed level.
    std::string_view timedMaps;
};

inline constexpr std::array<ServerTier, 8> ServerTiers{{
    {"Novice", 0, 399, "TTT..TTT..TTT..TTT.."},
    {"Greenhorn", 400, 1199, "...T.....TTTT..TTT.."},
    {"Expert", 1200, 1999, "...TT...TT....T....T"},
    {"Master", 2000, 2999, "TTT..TTT.....TT...TT"},
    {"Grand Master", 3000, 4999, "TTT..TTT.....TT.T.TT"},
    {"Legend", 5000, 7999, ".TTTT.TTTT...TT...TT"},
    {"Divine", 8000, 11999, ".TTTT.TTTT...TT...TT"},
    {"Splasher", 12000, std::numeric_limits<int>::max(), "TTTTTTTTTT...TT...TT"},
}};

/// The index into `ServerTiers`.
constexpr int TierOfScore(int score) {
    int tier = 0;
    while (score > ServerTiers[tier].maxScore) {
        ++tier;
    }
    return tier;
}

constexpr std::optional<ServerTier> TierNamed(std::string_view name) {
    for (const ServerTier& tier : ServerTiers) {
        if (tier.name == name) {
            return tier;
        }
    }
    return std::nullopt;
}

}  // namespace glintfall
