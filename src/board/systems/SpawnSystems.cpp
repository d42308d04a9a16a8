/*
 * The spawn logs are set up empty when the level starts. Water drops found in an end-of-row cell
 * are then destroyed and logged with the current move number.
 */
#include "board/systems/SpawnSystems.h"

#include "board/GameBoardLogic.h"

namespace glintfall {

using namespace GameBoardLogic;

void SpawnLogSystem::Initialize() {
    _state.SetLeafColorLog({});
    _state.SetLeafLog({});
    _state.SetPotLog({});
    _state.SetButterflyLog({});
}

void WaterSystem::Initialize() {
    _state.SetWaterLog({});
}

// A drop may have lost its position since the trigger, and Execute reads it unchecked.
bool WaterSystem::Filter(GameEntity entity) {
    return entity.hasPosition() && IsContent(entity, FieldContentType::Water);
}

void WaterSystem::Execute(const std::vector<GameEntity>& drops) {
    for (const GameEntity drop : drops) {
        if (FindLive(_game, drop.position().value, [](GameEntity entity) { return entity.isEndOfRow(); })) {
            drop.ReplaceDestroyedBy(DestroyerType::GameBoard);
            // Set in the same step as DestroyedBy, so the refill does not wait for this drop.
            drop.SetDestroyed(true);
            _state.EditWaterLog().moveNumbers.push_back(_state.moves().value);
        }
    }
}

}  // namespace glintfall
