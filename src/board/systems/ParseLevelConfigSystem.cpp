/*
 * The level's record becomes state: a grid, one limit and one kind of goal. Which component exists
 * tells later systems the mode, so just one of MaxMoves and MaxSeconds is set here, and one of
 * TargetScore and Mission.
 */
#include "board/systems/ParseLevelConfigSystem.h"

#include "board/GridConfig.h"
#include "board/LevelConfig.h"
#include "board/Missions.h"

namespace glintfall {

namespace {

std::vector<MissionItem> GoalsOf(const LevelConfig& level) {
    std::vector<MissionItem> goals;
    goals.reserve(level.mission.size());
    for (const MissionItemConfig& entry : level.mission) {
        // With mistery above zero only the first goal starts active, because the list is empty
        // just for that one; three entries give active, inactive, inactive.
        goals.push_back({.type = Missions::GetMissionItemType(entry.type, entry.color),
                         .isActive = level.mistery <= 0 || goals.empty(),
                         .targetCount = entry.amount});
    }
    return goals;
}

}  // namespace

void ParseLevelConfigSystem::Initialize() {
    GameContext& game = _contexts.game;
    GameStateContext& state = _contexts.gameState;
    const LevelConfig& level = *game.levelConfig().config;

    // A grid that was set beforehand is kept, and nothing is loaded.
    if (!game.hasGridConfig()) {
        game.SetGridConfig(std::make_shared<const GridConfig>(GridConfig::Load(_resources, level.levelGrid)));
    }

    if (level.gameMode == GameMode::MovesLevel) {
        state.SetMaxMoves(level.moves);
    } else {
        // In the other modes the moves field of the record holds seconds.
        state.SetMaxSeconds(level.moves);
    }

    if (level.missionType == MissionType::Points) {
        state.SetTargetScore(level.mission.at(0).amount);
    } else {
        state.SetMission(GoalsOf(level));
    }
}

}  // namespace glintfall
