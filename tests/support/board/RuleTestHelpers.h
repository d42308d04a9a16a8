// What the tests of the board's rules keep asking of a level.
#pragma once

#include "board/GameBoardLogic.h"
#include "support/chain/PictureLevel.h"

namespace glintfall {

/// The first cells of a row, from the left.
inline CellList Row(int y, int length = 3) {
    CellList cells;
    for (int x = 0; x < length; ++x) {
        cells.push_back({x, y});
    }
    return cells;
}

/// Makes the move, which must be a legal one, and lets the board come to rest.
inline void Play(HeadlessLevel& level, const CellList& chain) {
    ASSERT_TRUE(level.Chain(chain));
    level.Settle();
}

inline void Hammer(HeadlessLevel& level, IntVector2 cell) {
    level.UseBooster(BoosterType::Hammer, cell);
    level.Settle();
}

inline int Count(const HeadlessLevel& level, FieldContentType type) {
    return static_cast<int>(GameBoardLogic::GetLiveContents(level.Game(), type).size());
}

inline int CountLineDestroyers(const HeadlessLevel& level) {
    return Count(level, FieldContentType::LineDestroyerH) + Count(level, FieldContentType::LineDestroyerV);
}

inline std::vector<int> GoalCounts(const HeadlessLevel& level) {
    std::vector<int> counts;
    for (const MissionItem& item : level.State().mission().items) {
        counts.push_back(item.currentCount);
    }
    return counts;
}

inline LevelConfig HiddenGoals(std::vector<MissionItemConfig> goals) {
    LevelConfig level = EndlessLevel(std::move(goals));
    level.mistery = 1;
    return level;
}

}  // namespace glintfall
