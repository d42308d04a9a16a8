/*
 * Builds the fixed series of twelve challenges and marks the first as the running one. Goals that
 * an entry does not name stay without a value: the first asks for 120 red, 120 yellow, level 16,
 * and level 14 won with 2 moves left, and has no green, booster or versus goal.
 */
#include "player/records/ChallengeData.h"

namespace glintfall {

std::vector<ChallengeData> StartChallenges() {
    std::vector<ChallengeData> challenges = {
        {.destroyRed = 120, .destroyYellow = 120, .level = 16, .moves = 2, .movesLevel = 14},
        {.destroyYellow = 450, .boosterUsed = 3, .level = 31, .moves = 6, .movesLevel = 26},
        {.destroyGreen = 850, .level = 46, .moves = 5, .movesLevel = 41, .vsPlayed = 3},
        {.destroyYellow = 550, .boosterUsed = 6, .level = 64, .moves = 2, .movesLevel = 58},
        {.destroyRed = 800, .level = 85, .moves = 5, .movesLevel = 83, .vsPlayed = 10},
        {.destroyRed = 950, .boosterUsed = 8, .level = 116, .moves = 8, .movesLevel = 113},
        {.destroyGreen = 1000, .level = 134, .moves = 8, .movesLevel = 130, .vsPlayed = 7},
        {.destroyYellow = 600, .boosterUsed = 9, .level = 149, .moves = 5, .movesLevel = 146},
        {.destroyRed = 1300, .level = 160, .moves = 5, .movesLevel = 155, .vsPlayed = 10},
        {.destroyGreen = 950, .boosterUsed = 12, .level = 204, .moves = 3, .movesLevel = 182},
        {.destroyRed = 800, .boosterUsed = 20, .level = 206, .moves = 11, .movesLevel = 199},
        {.destroyRed = 1800, .level = 225, .moves = 4, .movesLevel = 227, .vsPlayed = 10},
    };
    // Gives the flags a real 0, as an optional without a value would be left out of the written
    // record.
    for (ChallengeData& challenge : challenges) {
        challenge.active = challenge.collected = challenge.done = 0;
    }
    // Matches a fresh CurrentChallengeData, whose id is 0.
    challenges.front().active = 1;
    return challenges;
}

}  // namespace glintfall
