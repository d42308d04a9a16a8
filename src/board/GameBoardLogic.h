// Questions about the board, and the few commands that several rules share. Nothing here keeps state.
//
// Live means without the Destroyed flag. A Field cell holds a live Field; any other cell of the board is a
// hole. An entity that is moving stands on no cell.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ecs/Contexts.h"

namespace glintfall {

class Random;

namespace Direction {

inline constexpr IntVector2 Left{-1, 0};
inline constexpr IntVector2 Up{0, -1};
inline constexpr IntVector2 Down{0, 1};
inline constexpr IntVector2 Right{1, 0};

/// In the order in which every rule visits them.
inline constexpr IntVector2 Sides[] = {Left, Up, Down, Right};

}  // namespace Direction

namespace GameBoardLogic {

// Finding entities.

inline bool IsInLayer(GameEntity entity, GameBoardEntityType layer) {
    return entity.hasGameBoardEntity() && entity.gameBoardEntity().type == layer;
}

inline bool IsContent(GameEntity entity, FieldContentType type) {
    return entity.hasFieldContent() && entity.fieldContent().type == type;
}

inline bool CountsFor(GameEntity entity, MissionItemType goal) {
    return entity.hasMissionItem() && entity.missionItem().type == goal;
}

/// The oldest live entity at the cell that passes the test, or no entity.
template <class Test>
GameEntity FindLive(const GameContext& game, IntVector2 cell, Test test) {
    for (const GameEntity& entity : game.GetEntitiesWithPosition(cell)) {
        if (!entity.isDestroyed() && test(entity)) {
            return entity;
        }
    }
    return {};
}

GameEntity FindLive(const GameContext& game, IntVector2 cell, GameBoardEntityType layer);
GameEntity FindLive(const GameContext& game, IntVector2 cell, FieldContentType type);
std::vector<GameEntity> GetLiveContents(const GameContext& game, FieldContentType type);

// Cells and their neighbours.

/// Also true for a cell and itself.
bool AreNeighbours(IntVector2 a, IntVector2 b);
bool IsPositionWithinGameBoard(const GameContext& game, IntVector2 cell);
bool IsFieldCell(const GameContext& game, IntVector2 cell);
/// The first Field cell in that direction, across any holes.
std::optional<IntVector2> GetNeighbour(const GameContext& game, IntVector2 cell, IntVector2 direction);
/// The same search.
std::optional<IntVector2> GetNeighbourField(const GameContext& game, IntVector2 cell, IntVector2 direction);
/// Whether the very next cell on that side is a Field cell.
bool HasTopNeighbour(const GameContext& game, IntVector2 cell);
bool HasBottomNeighbour(const GameContext& game, IntVector2 cell);
bool HasLeftNeighbour(const GameContext& game, IntVector2 cell);
bool HasRightNeighbour(const GameContext& game, IntVector2 cell);
/// The surrounding cells of the board, holes included, column by column.
std::vector<IntVector2> GetNeighbours(const GameContext& game, IntVector2 cell);
std::vector<IntVector2> GetHVNeighbours(const GameContext& game, IntVector2 cell);
/// Whether there are Fields on only one side of the cell, or below it but not above.
bool IsOnTheEdge(const GameContext& game, IntVector2 cell);

// What stands on them.

/// Whether the cell holds a content that cannot move.
bool IsLocked(const GameContext& game, IntVector2 cell);
void UnlockCageItems(GameContext& game, IntVector2 cell);
/// The live selectables around the cell, but for those in locked cells.
std::vector<GameEntity> GetSelectableNeighbours(const GameContext& game, IntVector2 cell);
/// The live selectables beside the cell, locked or not.
std::vector<GameEntity> GetSelectableHVNeighbours(const GameContext& game, IntVector2 cell);
std::vector<GameEntity> GetRingBoxItems(const GameContext& game);
/// `cell + offset` if oil or the stain may go there: a Field cell without an obstacle.
std::optional<IntVector2> CreateOilOptionGridCell(const GameContext& game, IntVector2 cell,
                                                  IntVector2 offset);
/// No entity on a level without one.
GameEntity GetRainbowStain(const GameContext& game);
bool IsRainbowStainPosition(const GameContext& game, IntVector2 cell);

// Two-by-two objects.

/// Throws std::out_of_range when nothing with that visual stands on the cell.
GameEntity GetFourItemsParent(const GameContext& game, IntVector2 cell, std::string_view assetName);
/// The four cells of the object, the parent included.
std::vector<GameEntity> GetFourItemsForParent(const GameContext& game, GameEntity parent,
                                              FieldContentType type);
/// The fillings of an eddings object, in the order of their colours.
std::vector<GameEntity> GetEddingsContent(const GameContext& game, GameEntity parent);

// Moves.

/// Whether a chain of three can be made.
bool HasAvailableMoves(const GameContext& game);
/// Whether some recolouring would allow one.
bool Has3NeighbourSelectables(const GameContext& game);

// Border tiles (GameBoardTiles.cpp).

std::string_view GetItemBgRes(const GameContext& game, IntVector2 cell);
/// For a cell with Fields on all four sides: the tile with the inner corners it needs.
std::string_view GetItemBgInnerRes(const GameContext& game, IntVector2 cell);

// Refill (GameBoardRefill.cpp).

/// Whether the cell is a Field cell without a content.
bool NeedsItem(const GameContext& game, IntVector2 cell);
/// The cells that may feed this one; none when it is the topmost of its column.
std::vector<IntVector2> GetTopNeighbours(const GameContext& game, IntVector2 cell);
/// Starts one of the contents of `tops` falling into the cell, if one may.
bool TryRefillWithTopNeighbourContent(GameContext& game, Random& random, IntVector2 cell,
                                      const std::vector<IntVector2>& tops);
/// Lets a new content fall in: a collectable that a goal still needs, or else a drop.
void RefillWithNewItem(Contexts& contexts, Random& random, IntVector2 cell, int maxColors);

}  // namespace GameBoardLogic

}  // namespace glintfall
