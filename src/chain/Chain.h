// What the input systems and the boosters ask about the chain and about each other.
#pragma once

#include <algorithm>
#include <vector>

#include "ecs/Contexts.h"

namespace glintfall {

/// A shorter chain is dropped when the finger lifts.
inline constexpr int ShortestChain = 3;

/// The selected drops, in the order in which they were picked.
std::vector<GameEntity> GetChain(const GameContext& game);

/// The drop whose colour the chain asks for. One on the rainbow stain has no say in it, so a chain with no
/// other drop gives no entity.
GameEntity LastSelectedColorDrop(const GameContext& game, const std::vector<GameEntity>& chain);

/// The booster chosen in the bar and not yet used, or None.
BoosterType ChosenBooster(const GameStateContext& state);

/// A booster is pressed from the tap that aims it until its effect has been resolved.
bool IsBoosterPressed(const GameStateContext& state, BoosterType type);
void SetBoosterPressed(GameStateContext& state, BoosterType type, bool pressed);
int CountPressedBoosters(const GameStateContext& state);

/// Whether the level is paused or a move or booster is still playing out, so that the chain must not change.
bool IsBoardBusy(const Contexts& contexts);

inline bool Contains(const auto& list, const auto& item) {
    return std::ranges::find(list, item) != list.end();
}

inline void AppendOnce(std::vector<GameEntity>& entities, GameEntity entity) {
    if (!Contains(entities, entity)) {
        entities.push_back(entity);
    }
}

}  // namespace glintfall
