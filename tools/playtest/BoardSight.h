// What a player makes of the board at a glance: which drops can be picked, and what clearing or hitting each
// cell would be worth to the goals. It holds nothing that the screen does not show.
#pragma once

#include <array>
#include <vector>

#include "ecs/Contexts.h"

namespace glintfall {

struct CellSight {
    /// Undefined unless a chain can pick something here.
    GridItemColor color = GridItemColor::Undefined;
    /// A drop, unless a destroyer stands here and would fire.
    FieldContentType kind = FieldContentType::ColorDrop;
    /// The rainbow stain lies here.
    bool wild = false;

    /// The worth of taking this cell into a chain, and of a destroyer's sweep over it.
    int pickWorth = 0;
    int sweepWorth = 0;
    /// The worth of a chain beside this cell, by the chain's colour.
    std::array<int, ColorCount> touchWorth{};
    /// Every drop beside it counts, not only the first.
    bool countsEachTouch = false;
    /// The cell that takes the hits aimed at this one: the parent of a two-by-two object, or itself.
    IntVector2 target;
};

class BoardSight {
public:
    explicit BoardSight(const Contexts& contexts);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    bool Contains(IntVector2 cell) const {
        return cell.x >= 0 && cell.x < _columns && cell.y >= 0 && cell.y < _rows;
    }
    /// Numbers the cells in reading order.
    int IndexOf(IntVector2 cell) const { return cell.y * _columns + cell.x; }
    const CellSight& operator[](IntVector2 cell) const { return _cells[IndexOf(cell)]; }

    /// What a chain of that many drops is worth for its points and the destroyers it earns.
    int LengthWorth(int drops) const;
    /// What each drop adds to a chain that crosses the rainbow stain.
    int StainWorth() const;
    /// What a destroyer is worth if it is kept for a later move.
    int DestroyerWorth() const { return _destroyerWorth; }

private:
    CellSight& At(IntVector2 cell) { return _cells[IndexOf(cell)]; }
    bool Wants(MissionItemType goal) const;
    bool Wants(GameEntity entity) const;

    void ReadGoals(const GameStateContext& state);
    void SeeDrop(const GameContext& game, GameEntity drop);
    void SeeObstacle(const GameContext& game, GameEntity obstacle);
    void SeeOverlay(GameEntity overlay);
    void SeeWater(IntVector2 cell);
    void SeeStain(IntVector2 cell);
    int HitWorth(GameEntity obstacle) const;
    void AddClearWorth(IntVector2 cell, int worth);
    void DrawAttentionTo(IntVector2 cell);

    int _columns;
    int _rows;
    std::vector<CellSight> _cells;
    std::vector<MissionItemType> _openGoals;
    bool _playsForPoints = false;
    int _destroyerWorth = 0;
};

}  // namespace glintfall
