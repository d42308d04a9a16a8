/*
 * On a level with a rainbow stain goal, a stain is created on a random enabled drop and sent to a
 * neighbouring cell when a move ends. The number on it is worked out anew from the goal and the
 * current selection. Position and TargetPosition take turns on the stain, and both updates do
 * nothing while it has no position.
 */
#include "board/systems/RainbowStainSystems.h"

#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/Missions.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

const MissionItem* GetRainbowStainMissionItem(const GameStateContext& state) {
    return state.hasMission() ? Missions::Find(state.mission().items, MissionItemType::RainbowStain)
                              : nullptr;
}

}  // namespace

void RainbowStainPositionSystem::Initialize() {
    if (GetRainbowStainMissionItem(_state) == nullptr) {
        return;
    }
    const std::vector<GameEntity> drops =
        _game.GetEntities(GameMatcher::Selectable.NoneOf(GameMatcher::Disabled));
    if (!drops.empty()) {
        ContextExtensions::CreateRainbowStain(_game, _random.Pick(drops).position().value);
    }
}

void RainbowStainPositionSystem::OnMoveEnded() {
    const GameEntity stain = GetRainbowStain(_game);
    if (!stain.hasPosition()) {
        return;
    }
    std::vector<IntVector2> cells;
    for (const IntVector2 side : Direction::Sides) {
        if (const auto cell = CreateOilOptionGridCell(_game, stain.position().value, side)) {
            cells.push_back(*cell);
        }
    }
    if (!cells.empty()) {
        // The stain gives up its position for the journey, so it lies on no cell until it arrives.
        // RefillSystem starts no pass while a TargetPosition is on the board.
        stain.RemovePosition();
        stain.AddTargetPosition(_random.Pick(cells));
    }
}

void RainbowStainDisplayValueSystem::UpdateValue() {
    const GameEntity stain = GetRainbowStain(_game);
    const MissionItem* goal = GetRainbowStainMissionItem(_state);
    if (!stain.hasPosition() || goal == nullptr) {
        return;
    }
    int value = goal->targetCount - goal->currentCount;
    if (FindLive(_game, stain.position().value, [](GameEntity entity) { return entity.hasSelected(); })) {
        // Once the chain touches the stain's cell, the whole selection counts: a target of 20 with
        // 12 collected and 5 selected shows 3.
        value -= _game.GetGroup(GameMatcher::Selected).Count();
    }
    stain.ReplaceRainbowStainDisplayValue(value);
}

}  // namespace glintfall
