#include "ecs/GameContext.h"

namespace glintfall {

namespace {

using Key = EntityIndex<GameEntity>::Key;

constexpr Key ContentTypeCount = static_cast<Key>(FieldContentType::Glue) + 1;
constexpr Key LayerCount = static_cast<Key>(GameBoardEntityType::RainbowStain) + 1;
constexpr Key Side = MaxBoardSide;

/// Gives every cell a key of its own, and the cells of the largest board the lowest ones: the low part
/// is the place within a board-sized block of cells, the high part says which block.
Key KeyOf(IntVector2 cell) {
    constexpr Key BlocksInRow = (Key{1} << 32U) / Side;
    const Key x = static_cast<std::uint32_t>(cell.x);
    const Key y = static_cast<std::uint32_t>(cell.y);
    const Key block = y / Side * BlocksInRow + x / Side;
    return (block * Side + y % Side) * Side + x % Side;
}

}  // namespace

GameEntity ParentEntityComponent::Parent() const {
    GameEntity parent;
    static_cast<EntityHandle&>(parent) = handle;
    return parent;
}

GameContext::GameContext()
    : _byFieldContent(ContentTypeCount,
                      [](const GameValues& values) { return static_cast<Key>(values.fieldContent.type); }),
      _byGameBoardEntity(
          LayerCount, [](const GameValues& values) { return static_cast<Key>(values.gameBoardEntity.type); }),
      _byPosition(Side * Side, [](const GameValues& values) { return KeyOf(values.position.value); }) {
    AddEntityIndex(Lookup::FieldContent, _byFieldContent);
    AddEntityIndex(Lookup::GameBoardEntity, _byGameBoardEntity);
    AddEntityIndex(Lookup::Position, _byPosition);
}

const std::vector<GameEntity>& GameContext::GetEntitiesWithFieldContent(FieldContentType type) const {
    return _byFieldContent.GetEntities(static_cast<Key>(type));
}

const std::vector<GameEntity>& GameContext::GetEntitiesWithGameBoardEntity(GameBoardEntityType type) const {
    return _byGameBoardEntity.GetEntities(static_cast<Key>(type));
}

const std::vector<GameEntity>& GameContext::GetEntitiesWithPosition(IntVector2 value) const {
    return _byPosition.GetEntities(KeyOf(value));
}

}  // namespace glintfall
