/*
 * Answers the rules' questions about cells, neighbours, locks and possible moves by searching the
 * entities afresh on each call, so a result holds only until the board changes. Cell lookups go
 * through GetEntitiesWithPosition and mostly filter out destroyed entities with FindLive.
 * Neighbour searches first gather cells inside the board, then the live selectables on them; the
 * two move checks build on that. The game board must be set before any check of bounds.
 * UnlockCageItems is the one function here that changes entities.
 */
#include "board/GameBoardLogic.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

namespace glintfall::GameBoardLogic {

namespace {

// Leaves out the cell itself, so that a selectable is never counted as its own neighbour.
constexpr IntVector2 Surroundings[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// Keeps the order of the offsets and drops cells beyond the border. For the corner (0, 0) of a
// large enough board, Surroundings leaves (0, 1), (1, 0) and (1, 1).
std::vector<IntVector2> CellsAt(const GameContext& game, IntVector2 cell,
                                std::span<const IntVector2> offsets) {
    std::vector<IntVector2> cells;
    cells.reserve(offsets.size());
    for (const IntVector2 offset : offsets) {
        if (IsPositionWithinGameBoard(game, cell + offset)) {
            cells.push_back(cell + offset);
        }
    }
    return cells;
}

std::vector<GameEntity> LiveSelectablesAt(const GameContext& game, const std::vector<IntVector2>& cells) {
    std::vector<GameEntity> selectables;
    selectables.reserve(cells.size());
    for (const IntVector2 cell : cells) {
        for (const GameEntity entity : game.GetEntitiesWithPosition(cell)) {
            if (entity.hasSelectable() && !entity.isDestroyed()) {
                selectables.push_back(entity);
            }
        }
    }
    return selectables;
}

/// Whether some usable selectable has two usable neighbours that it can be joined to.
template <class CanJoin>
bool HasChainMiddle(const GameContext& game, CanJoin canJoin) {
    // Position is required because the cell is read below; selectables still falling have none and
    // are not considered.
    constexpr auto Placed =
        GameMatcher::AllOf(GameMatcher::Selectable, GameMatcher::Position).NoneOf(GameMatcher::Destroyed);
    for (const GameEntity middle : game.GetGroup(Placed)) {
        const IntVector2 cell = middle.position().value;
        const auto joins = [&](GameEntity other) { return canJoin(middle, other); };
        // Two are enough, since every chain of three has a middle joined to both ends, and the
        // ends need not touch each other. Reds at (0, 0), (1, 1) and (2, 0) are found from (1, 1).
        // The middle's own lock is tested here, those of the neighbours in
        // GetSelectableNeighbours.
        if (!IsLocked(game, cell) && std::ranges::count_if(GetSelectableNeighbours(game, cell), joins) >= 2) {
            return true;
        }
    }
    return false;
}

}  // namespace

GameEntity FindLive(const GameContext& game, IntVector2 cell, GameBoardEntityType layer) {
    return FindLive(game, cell, [layer](GameEntity entity) { return IsInLayer(entity, layer); });
}

GameEntity FindLive(const GameContext& game, IntVector2 cell, FieldContentType type) {
    return FindLive(game, cell, [type](GameEntity entity) { return IsContent(entity, type); });
}

// Searches by type rather than by cell, so contents that are on the move and have no Position are
// included.
std::vector<GameEntity> GetLiveContents(const GameContext& game, FieldContentType type) {
    std::vector<GameEntity> contents = game.GetEntitiesWithFieldContent(type);
    std::erase_if(contents, [](GameEntity entity) { return entity.isDestroyed(); });
    return contents;
}

// Diagonals count: (2, 3) and (3, 4) are neighbours, (2, 3) and (4, 3) are not.
bool AreNeighbours(IntVector2 a, IntVector2 b) {
    return std::abs(b.x - a.x) <= 1 && std::abs(b.y - a.y) <= 1;
}

bool IsPositionWithinGameBoard(const GameContext& game, IntVector2 cell) {
    const GameBoardComponent& board = game.gameBoard();
    return cell.x >= 0 && cell.x < board.columns && cell.y >= 0 && cell.y < board.rows;
}

bool IsFieldCell(const GameContext& game, IntVector2 cell) {
    return IsPositionWithinGameBoard(game, cell) && FindLive(game, cell, GameBoardEntityType::Field);
}

std::optional<IntVector2> GetNeighbour(const GameContext& game, IntVector2 cell, IntVector2 direction) {
    // A zero step would never leave the board: over a hole the loop below would not end, and over
    // a Field it would return the cell itself.
    if (direction == IntVector2::Zero()) {
        return std::nullopt;
    }
    // Starts one step away, so the cell itself is never the answer. With Fields in columns 0 and 3
    // and holes between them, going right from column 0 gives column 3.
    for (cell = cell + direction; IsPositionWithinGameBoard(game, cell); cell = cell + direction) {
        if (FindLive(game, cell, GameBoardEntityType::Field)) {
            return cell;
        }
    }
    return std::nullopt;
}

std::optional<IntVector2> GetNeighbourField(const GameContext& game, IntVector2 cell, IntVector2 direction) {
    return GetNeighbour(game, cell, direction);
}

bool HasTopNeighbour(const GameContext& game, IntVector2 cell) {
    return IsFieldCell(game, cell + Direction::Up);
}

bool HasBottomNeighbour(const GameContext& game, IntVector2 cell) {
    return IsFieldCell(game, cell + Direction::Down);
}

bool HasLeftNeighbour(const GameContext& game, IntVector2 cell) {
    return IsFieldCell(game, cell + Direction::Left);
}

bool HasRightNeighbour(const GameContext& game, IntVector2 cell) {
    return IsFieldCell(game, cell + Direction::Right);
}

std::vector<IntVector2> GetNeighbours(const GameContext& game, IntVector2 cell) {
    return CellsAt(game, cell, Surroundings);
}

std::vector<IntVector2> GetHVNeighbours(const GameContext& game, IntVector2 cell) {
    return CellsAt(game, cell, Direction::Sides);
}

// Looks across holes, so a gap inside a row makes no edge. A cell with Fields on neither side is
// no edge by the first test, and the lowest cell of a column is none by the second.
bool IsOnTheEdge(const GameContext& game, IntVector2 cell) {
    const auto fieldTo = [&](IntVector2 direction) {
        return GetNeighbour(game, cell, direction).has_value();
    };
    return fieldTo(Direction::Left) != fieldTo(Direction::Right) ||
           (!fieldTo(Direction::Up) && fieldTo(Direction::Down));
}

// A caged drop is locked by the cage itself, an immovable content on the same cell. Overlays such
// as glue do not count, and neither does an empty cell.
bool IsLocked(const GameContext& game, IntVector2 cell) {
    const auto locks = [](GameEntity entity) {
        return !entity.isMovable() && IsInLayer(entity, GameBoardEntityType::FieldContent);
    };
    return FindLive(game, cell, locks).IsEnabled();
}

// Does not remove the cage: while a live one stands on the cell, IsLocked stays true whatever is
// set here. The cage is not cage relevant, so it does not become movable itself.
void UnlockCageItems(GameContext& game, IntVector2 cell) {
    for (const GameEntity entity : game.GetEntitiesWithPosition(cell)) {
        if (!entity.isDestroyed() && entity.isCageRelevant() &&
            !CountsFor(entity, MissionItemType::OilField)) {
            entity.SetMovable(true);
        }
    }
}

std::vector<GameEntity> GetSelectableNeighbours(const GameContext& game, IntVector2 cell) {
    std::vector<IntVector2> cells = GetNeighbours(game, cell);
    std::erase_if(cells, [&](IntVector2 neighbour) { return IsLocked(game, neighbour); });
    return LiveSelectablesAt(game, cells);
}

std::vector<GameEntity> GetSelectableHVNeighbours(const GameContext& game, IntVector2 cell) {
    return LiveSelectablesAt(game, GetHVNeighbours(game, cell));
}

std::vector<GameEntity> GetRingBoxItems(const GameContext& game) {
    return GetLiveContents(game, FieldContentType::RingBox);
}

std::optional<IntVector2> CreateOilOptionGridCell(const GameContext& game, IntVector2 cell,
                                                  IntVector2 offset) {
    const IntVector2 option = cell + offset;
    // Selectables do not stand in the way, but a cage over one does, being a content without a
    // Selectable. Overlays are in another layer and never block.
    const auto isObstacle = [](GameEntity entity) {
        return IsInLayer(entity, GameBoardEntityType::FieldContent) && !entity.hasSelectable();
    };
    if (IsFieldCell(game, option) && !FindLive(game, option, isObstacle)) {
        return option;
    }
    return std::nullopt;
}

GameEntity GetRainbowStain(const GameContext& game) {
    const auto& stains = game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::RainbowStain);
    return stains.empty() ? GameEntity() : stains.front();
}

bool IsRainbowStainPosition(const GameContext& game, IntVector2 cell) {
    const GameEntity stain = GetRainbowStain(game);
    // While the stain moves it has no Position, so no cell matches until it has arrived.
    return stain.hasPosition() && stain.position().value == cell;
}

// Goes by the visual because only the parent cell carries the object's own; the members all show
// NestBlocker. Pass the cell of the parent, not that of a member.
GameEntity GetFourItemsParent(const GameContext& game, IntVector2 cell, std::string_view assetName) {
    for (const GameEntity entity : game.GetEntitiesWithPosition(cell)) {
        if (entity.hasAsset() && entity.asset().name == assetName) {
            return entity;
        }
    }
    throw std::out_of_range(fmt::format("No {} stands at ({}, {})", assetName, cell.x, cell.y));
}

std::vector<GameEntity> GetFourItemsForParent(const GameContext& game, GameEntity parent,
                                              FieldContentType type) {
    std::vector<GameEntity> cells = game.GetEntitiesWithFieldContent(type);
    std::erase_if(cells, [&](GameEntity entity) {
        // The parent passes this test too, since CreateQuarter makes it its own parent. Destroyed
        // cells are not filtered out.
        return !entity.hasParentEntity() || entity.parentEntity().Parent() != parent;
    });
    return cells;
}

// Reads the parent's Position, so it must have one. The fillings come in the order of the lookup,
// without sorting.
std::vector<GameEntity> GetEddingsContent(const GameContext& game, GameEntity parent) {
    std::vector<GameEntity> fillings = game.GetEntitiesWithPosition(parent.position().value);
    std::erase_if(fillings,
                  [](GameEntity entity) { return !IsContent(entity, FieldContentType::EddingsContent); });
    return fillings;
}

// Only the colour is compared, so line destroyers and balloons join with drops of their colour.
bool HasAvailableMoves(const GameContext& game) {
    return HasChainMiddle(
        game, [](GameEntity a, GameEntity b) { return a.selectable().color == b.selectable().color; });
}

// Ignores colour and asks only whether three usable selectables lie close enough. If this is
// false, no recolouring can create a move.
bool Has3NeighbourSelectables(const GameContext& game) {
    return HasChainMiddle(game, [](GameEntity, GameEntity) { return true; });
}

}  // namespace glintfall::GameBoardLogic
