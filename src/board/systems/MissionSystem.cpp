/*
 * Raises the counts of the level's goals as entities are destroyed. The filter passes what an open
 * goal wants, Execute adds up the batch, and OpenNextGoals runs after the counting, so a goal it
 * opens starts with the next batch.
 */
#include "board/systems/MissionSystem.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/Missions.h"

namespace glintfall {

using namespace GameBoardLogic;

bool MissionSystem::Filter(GameEntity entity) {
    const auto wantsIt = [&](const MissionItem& item) {
        return item.isActive && !item.IsCompleted() &&
               (item.type == MissionItemType::RainbowStain || CountsFor(entity, item.type));
    };
    return entity.hasDestroyedBy() && _state.hasMission() &&
           std::ranges::any_of(_state.mission().items, wantsIt);
}

void MissionSystem::Execute(const std::vector<GameEntity>& batch) {
    std::vector<MissionItem>& items = _state.EditMission().items;
    for (const GameEntity entity : batch) {
        MissionItem* goal =
            entity.hasMissionItem() ? Missions::Find(items, entity.missionItem().type) : nullptr;
        // Checked again, as the stain goal lets entities of inactive goals into the batch.
        if (goal != nullptr && goal->isActive) {
            ++goal->currentCount;
        }
    }
    if (MissionItem* goal = Missions::Find(items, MissionItemType::RainbowStain)) {
        goal->currentCount += CollectedByStain(batch);
    }
    Missions::OpenNextGoals(items);
    _state.ReplaceMission(items);
}

int MissionSystem::CollectedByStain(const std::vector<GameEntity>& batch) const {
    constexpr int ForDestroyerOrBooster = 5;
    const auto byPlayer = [](GameEntity entity) {
        return entity.destroyedBy().destroyerType == DestroyerType::Player;
    };
    const auto onStain = std::ranges::find_if(batch, [this](GameEntity entity) {
        return entity.hasPosition() && IsRainbowStainPosition(_game, entity.position().value);
    });
    if (onStain == batch.end()) {
        return 0;
    }
    // The first entity found on the stain decides: if the player destroyed it in a chain of 7, the
    // goal gains 7, while a hit by anything else gains 5, however large the batch.
    return byPlayer(*onStain) ? static_cast<int>(std::ranges::count_if(batch, byPlayer))
                              : ForDestroyerOrBooster;
}

}  // namespace glintfall
