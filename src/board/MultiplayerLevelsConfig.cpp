/*
 * Looks up a level number by rank and map in one of two constant tables, picked by the type of
 * game. GetLevel picks the table, searches it for the rank's row and then reads the column for the
 * map.
 */
#include "board/MultiplayerLevelsConfig.h"

#include <algorithm>

namespace glintfall::MultiplayerLevelsConfig {

namespace {

constexpr int RankCount = 8;
// Also the upper bound for the index in GetLevel. A row with fewer numbers would still compile,
// and its missing levels would be 0, the value that GetLevel returns for a failed lookup.
constexpr int MapCount = 20;

// The position of a row has no meaning, since rows are found by name. The name must match exactly,
// including case and the space in "Grand Master".
struct Row {
    std::string_view rankName;
    int levels[MapCount];
};

constexpr Row LevelsSeconds[RankCount] = {
    {"Novice", {18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16}},
    {"Greenhorn", {26, 34, 16, 11, 16, 26, 34, 16, 14, 11, 18, 10, 11, 14, 16, 18, 10, 11, 14, 16}},
    {"Expert", {26, 34, 16, 47, 55, 26, 34, 16, 47, 55, 26, 34, 16, 14, 11, 26, 34, 16, 14, 11}},
    {"Master", {18, 10, 11, 14, 16, 18, 10, 11, 14, 16, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
    {"Grand Master", {55, 56, 47, 36, 34, 55, 56, 47, 36, 34, 26, 34, 16, 47, 55, 26, 64, 16, 47, 55}},
    {"Legend", {62, 65, 69, 70, 72, 62, 65, 69, 70, 72, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
    {"Divine", {82, 103, 109, 97, 98, 82, 103, 109, 97, 98, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
    {"Splasher", {85, 86, 95, 97, 115, 85, 86, 95, 97, 115, 26, 34, 16, 47, 55, 26, 34, 16, 47, 55}},
};

constexpr Row LevelsMoves[RankCount] = {
    {"Novice", {12, 9, 13, 16, 17, 12, 9, 13, 16, 17, 12, 9, 13, 16, 17, 12, 9, 13, 16, 17}},
    {"Greenhorn", {12, 9, 13, 16, 17, 12, 9, 13, 16, 17, 22, 22, 24, 28, 33, 32, 33, 22, 28, 24}},
    {"Expert", {23, 22, 24, 28, 34, 32, 33, 23, 28, 35, 36, 37, 38, 39, 35, 36, 37, 38, 39, 38}},
    {"Master", {12, 9, 13, 16, 17, 12, 9, 13, 16, 17, 35, 36, 37, 38, 39, 35, 36, 37, 38, 39}},
    {"Grand Master", {54, 52, 53, 57, 58, 54, 52, 53, 57, 58, 35, 36, 37, 38, 39, 35, 36, 37, 38, 39}},
    {"Legend", {35, 36, 37, 38, 39, 35, 36, 37, 38, 39, 59, 60, 62, 63, 67, 59, 60, 62, 63, 67}},
    {"Divine", {73, 74, 76, 77, 82, 73, 74, 76, 77, 82, 35, 36, 37, 38, 39, 35, 36, 37, 38, 39}},
    {"Splasher", {83, 87, 90, 92, 104, 83, 87, 90, 92, 104, 35, 36, 37, 38, 39, 35, 36, 37, 38, 39}},
};

}  // namespace

int GetLevel(std::string_view rankName, int mapIndex, std::string_view gameType) {
    // A single reference can bind to either table because both have the same type, an array of
    // RankCount rows.
    const auto& table = gameType == "time" ? LevelsSeconds : LevelsMoves;
    const Row* row = std::ranges::find(table, rankName, &Row::rankName);
    // The tests come before the row is read, as the end of the table is no row. Indexes past the
    // last map use the last column: "Expert" with index 25 and "time" reads column 19, which holds
    // 11.
    return row == std::end(table) || mapIndex < 0 ? 0 : row->levels[std::min(mapIndex, MapCount - 1)];
}

}  // namespace glintfall::MultiplayerLevelsConfig
