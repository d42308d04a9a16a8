// The data that board entities carry. GameContext.h lists these together with the flags.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "ecs/BoardTypes.h"
#include "ecs/IntVector2.h"
#include "ecs/core/EntityHandle.h"

namespace glintfall {

class BoardPresentation;
class GameEntity;
struct GridConfig;
struct LevelConfig;

/// A visual on the screen. The screen defines this type; the rules only carry it.
struct EntityView;

// Resource paths are views of constants (see board/Res.h), never of temporary strings.

/// The template of the entity's visual; replacing it replaces the visual.
struct AssetComponent {
    std::string_view name;
};

/// The colour of an item that cannot be chained.
struct ColorComponent {
    GridItemColor value;
};

/// The links drawn between the drops of the chain.
struct ConnectionsDropsComponent {
    std::vector<std::shared_ptr<EntityView>> connections;
};

/// The effect played when a hit leaves the item with one of these health values.
struct DamageAnimComponent {
    std::string_view nameAsset;
    std::vector<int> healthValuesToTrigger;
};

/// The entity is being destroyed; it becomes Destroyed when its animation has ended.
struct DestroyedByComponent {
    DestroyerType destroyerType;
};

struct DropDestroyAnimComponent {
    std::string_view nameAsset;
};

struct FieldContentComponent {
    FieldContentType type;
};

struct GameBoardComponent {
    int columns;
    int rows;
    int maxColors;
};

struct GameBoardEntityComponent {
    GameBoardEntityType type;
};

/// Belongs to whoever runs the level, and lives until the contexts are reset.
struct GameBoardViewComponent {
    BoardPresentation* view;
};

struct GridConfigComponent {
    std::shared_ptr<const GridConfig> config;
};

struct HealthComponent {
    int value;
};

struct LevelConfigComponent {
    std::shared_ptr<const LevelConfig> config;
};

struct LinesToDestroyComponent {
    std::vector<Line> lines;
};

/// The goal that the entity counts for when it is destroyed.
struct MissionItemComponent {
    MissionItemType type;
};

/// On each cell of a two-by-two object: the entity of its parent cell, which refers to itself.
struct ParentEntityComponent {
    EntityHandle handle;

    GameEntity Parent() const;
};

/// Absent while the entity moves towards its TargetPosition.
struct PositionComponent {
    IntVector2 value;
};

/// The cells that the destroyers of the current chain or booster will clear.
struct PositionsToDestroyComponent {
    std::vector<IntVector2> positions;
};

struct RainbowStainDisplayValueComponent {
    int value;
};

struct SelectableComponent {
    GridItemColor color;
};

/// The entity's place in the chain, from 0.
struct SelectedComponent {
    int order;
};

struct TargetPositionComponent {
    IntVector2 value;
};

struct ViewComponent {
    std::shared_ptr<EntityView> gameObject;
};

}  // namespace glintfall
