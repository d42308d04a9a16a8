// A chain traced in the mind's eye, and what releasing it seems to be worth.
#pragma once

#include <vector>

#include "playtest/BoardSight.h"

namespace glintfall {

class ChainTrial {
public:
    explicit ChainTrial(const BoardSight& sight);

    const std::vector<IntVector2>& Cells() const { return _cells; }
    /// The colour of the first drop, so a trial cannot start on the rainbow stain.
    GridItemColor Color() const { return _sight[_cells.front()].color; }

    /// Whether a cell that touches the last one may follow it.
    bool Accepts(IntVector2 cell) const;
    void Push(IntVector2 cell);
    void Pop();

    int Worth();

private:
    /// `change` is 1 when the cell joins the chain, and -1 when it leaves.
    void Count(IntVector2 cell, int change);
    int SweptWorth();
    int SweepLine(IntVector2 through, LineType line);
    int SweepAround(IntVector2 centre);
    int SweepCell(IntVector2 cell, LineType firesAs);

    const BoardSight& _sight;
    std::vector<IntVector2> _cells;
    int _dropsWorth = 0;
    int _rowDestroyers = 0;
    int _columnDestroyers = 0;
    int _balloons = 0;
    int _stains = 0;

    // By the index of a cell.
    std::vector<int> _picked;
    std::vector<int> _touches;
    std::vector<int> _lastSweep;
    int _sweep = 0;
};

}  // namespace glintfall
