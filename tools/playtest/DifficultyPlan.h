// How hard each level of the campaign is meant to be, as the share of its runs that the bot wins.
#pragma once

#include "playtest/CampaignLevel.h"

namespace glintfall::DifficultyPlan {

/// A stretch of the map with one landscape.
struct Era {
    int first;
    int last;
    /// The planned pass rate of its ordinary levels, in percent.
    double ordinaryPercent;
};

inline constexpr Era Eras[] = {{1, 20, 86},    {21, 50, 79},   {51, 80, 73},   {81, 120, 68}, {121, 160, 63},
                               {161, 200, 58}, {201, 250, 56}, {251, 300, 52}, {301, 320, 49}};

/// A level is hard when the bot's pass rate lies between these.
inline constexpr double HardestPercent = 20;
inline constexpr double HardPercent = 35;

double PassPercent(const CampaignLevel& level);

}  // namespace glintfall::DifficultyPlan
