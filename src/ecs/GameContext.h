// The board of the running level: an entity for each cell, content and overlay, and a few level-wide values.
#pragma once

#include <vector>

#include "ecs/GameComponents.h"
#include "ecs/core/ComponentList.h"
#include "ecs/core/EntityIndex.h"

namespace glintfall {

// clang-format off
#define GAME_COMPONENTS(FLAG, DATA)                                                                          \
    FLAG(Plain, AnimateDestructible)        /* Was just hit, and the damage effect is due. */                \
    DATA(Plain, Asset, asset, AssetComponent)                                                                \
    FLAG(Plain, CageRelevant)               /* Becomes movable when its cage breaks. */                      \
    DATA(Plain, Color, color, ColorComponent)                                                                \
    DATA(Unique, ConnectionsDrops, connectionsDrops, ConnectionsDropsComponent)                              \
    DATA(Plain, DamageAnim, damageAnim, DamageAnimComponent)                                                 \
    FLAG(Plain, DestroyableOverlay)                                                                          \
    DATA(Plain, DestroyedBy, destroyedBy, DestroyedByComponent)                                              \
    FLAG(Plain, Destroyed)                  /* Out of play, and removed at the end of the frame. */          \
    FLAG(Plain, Disabled)                   /* Kept out of play by a tutorial step. */                       \
    DATA(Plain, DropDestroyAnim, dropDestroyAnim, DropDestroyAnimComponent)                                  \
    FLAG(Plain, EndOfRow)                   /* A Field where water leaves the board. */                      \
    DATA(Plain, FieldContent, fieldContent, FieldContentComponent)                                           \
    DATA(Unique, GameBoard, gameBoard, GameBoardComponent)                                                   \
    DATA(Plain, GameBoardEntity, gameBoardEntity, GameBoardEntityComponent)                                  \
    DATA(Unique, GameBoardView, gameBoardView, GameBoardViewComponent)                                       \
    DATA(Unique, GridConfig, gridConfig, GridConfigComponent)                                                \
    DATA(Plain, Health, health, HealthComponent)                                                             \
    FLAG(Plain, Highlighted)                /* A Field among PositionsToDestroy. */                          \
    FLAG(Plain, InitialColorDop)            /* A Field that starts empty. */                                 \
    DATA(Unique, LevelConfig, levelConfig, LevelConfigComponent)                                             \
    DATA(Unique, LinesToDestroy, linesToDestroy, LinesToDestroyComponent)                                    \
    DATA(Plain, MissionItem, missionItem, MissionItemComponent)                                              \
    FLAG(Plain, Movable)                    /* Can fall. A content that cannot locks its cell. */            \
    DATA(Plain, ParentEntity, parentEntity, ParentEntityComponent)                                           \
    DATA(Plain, Position, position, PositionComponent)                                                       \
    DATA(Unique, PositionsToDestroy, positionsToDestroy, PositionsToDestroyComponent)                        \
    DATA(Plain, RainbowStainDisplayValue, rainbowStainDisplayValue, RainbowStainDisplayValueComponent)       \
    FLAG(Plain, Required)                   /* A tutorial step demands it in the chain. */                   \
    FLAG(Plain, Rotated)                    /* A line destroyer that will fire across itself. */             \
    DATA(Plain, Selectable, selectable, SelectableComponent)                                                 \
    DATA(Plain, Selected, selected, SelectedComponent)                                                       \
    DATA(Plain, TargetPosition, targetPosition, TargetPositionComponent)                                     \
    DATA(Plain, View, view, ViewComponent)
// clang-format on

ECS_DEFINE_CONTEXT(Game, GAME_COMPONENTS);

class GameContext final : public GameContextBase {
public:
    GameContext();

    // These lists are in creation order and include Destroyed entities. They follow the context's changes,
    // so a loop that moves, creates or destroys entities must walk a copy.

    const std::vector<GameEntity>& GetEntitiesWithFieldContent(FieldContentType type) const;
    const std::vector<GameEntity>& GetEntitiesWithGameBoardEntity(GameBoardEntityType type) const;
    const std::vector<GameEntity>& GetEntitiesWithPosition(IntVector2 value) const;

private:
    EntityIndex<GameEntity> _byFieldContent;
    EntityIndex<GameEntity> _byGameBoardEntity;
    EntityIndex<GameEntity> _byPosition;
};

}  // namespace glintfall
