#include "playtest/DifficultyPlan.h"

#include <algorithm>

namespace glintfall::DifficultyPlan {

double PassPercent(const CampaignLevel& level) {
    constexpr int LastOpeningLevel = 10;
    constexpr double OpeningPercent = 98;
    constexpr double LessonPercent = 90;
    const int number = level.Number();
    if (number <= LastOpeningLevel) {
        return OpeningPercent;
    }
    if (level.HasTutorial()) {
        return LessonPercent;
    }
    if (number <= Eras[0].last) {
        return Eras[0].ordinaryPercent;
    }

    // Every ten levels rise to a hard one twice, with a breather after each. So every era ends on a hard one.
    constexpr double Hard = (HardestPercent + HardPercent) / 2;
    constexpr double Swing[] = {0, 8, 0, -6, 0, 8, 4, 0, -3, -7};
    const int place = number % 10;
    if (place == 0 || place == 4) {
        return Hard;
    }
    const Era* era = std::ranges::find_if(Eras, [&](const Era& each) { return number <= each.last; });
    return std::min(era, std::end(Eras) - 1)->ordinaryPercent + Swing[place];
}

}  // namespace glintfall::DifficultyPlan
