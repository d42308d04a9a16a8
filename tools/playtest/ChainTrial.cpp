/*
 * Scores a chain while a search grows and shrinks it. Push and Pop go through Count, which keeps
 * running sums for the picked cells and the obstacles beside them, so that a step need not go over
 * the whole chain again. Worth then adds what depends on the chain as a whole: its length, the
 * stain, and what its destroyers would sweep.
 */
#include "playtest/ChainTrial.h"

#include <utility>

#include "board/GameBoardLogic.h"

namespace glintfall {

ChainTrial::ChainTrial(const BoardSight& sight)
    : _sight(sight),
      _picked(static_cast<size_t>(sight.Columns() * sight.Rows())),
      _touches(_picked.size()),
      _lastSweep(_picked.size()) {}

bool ChainTrial::Accepts(IntVector2 cell) const {
    if (!_sight.Contains(cell) || _picked[_sight.IndexOf(cell)] > 0) {
        return false;
    }
    const CellSight& seen = _sight[cell];
    // A stain on a drop that cannot be picked has no colour and is refused. The chain must not be
    // empty, since Color reads its first cell.
    return seen.color == Color() || (seen.wild && seen.color != GridItemColor::Undefined);
}

void ChainTrial::Push(IntVector2 cell) {
    _cells.push_back(cell);
    Count(cell, 1);
}

void ChainTrial::Pop() {
    // Counted out before it is removed, because Count needs Color, and the last pop takes away the
    // first cell.
    Count(_cells.back(), -1);
    _cells.pop_back();
}

int ChainTrial::Worth() {
    const int drops = static_cast<int>(_cells.size());
    const int destroyers = _rowDestroyers + _columnDestroyers + _balloons;
    // Firing a destroyer now costs half of what keeping it is worth: one of 18 costs 9, two of 45
    // cost 45.
    return _dropsWorth + _sight.LengthWorth(drops) + _stains * drops * _sight.StainWorth() +
           (destroyers > 0 ? SweptWorth() - destroyers * _sight.DestroyerWorth() / 2 : 0);
}

void ChainTrial::Count(IntVector2 cell, int change) {
    const CellSight& seen = _sight[cell];
    _picked[_sight.IndexOf(cell)] += change;
    _dropsWorth += change * seen.pickWorth;
    _rowDestroyers += seen.kind == FieldContentType::LineDestroyerH ? change : 0;
    _columnDestroyers += seen.kind == FieldContentType::LineDestroyerV ? change : 0;
    _balloons += seen.kind == FieldContentType::NeighbourDestroyer ? change : 0;
    _stains += seen.wild ? change : 0;

    for (const IntVector2 side : Direction::Sides) {
        if (!_sight.Contains(cell + side)) {
            continue;
        }
        const CellSight& beside = _sight[cell + side];
        if (const int worth = beside.touchWorth[static_cast<int>(Color())]; worth != 0) {
            int& touches = _touches[_sight.IndexOf(beside.target)];
            // Most obstacles pay once. With a worth of 12, the first touch adds 12 and the second
            // nothing; on the way back, only the step to 0 touches takes the 12 off again.
            const bool firstOrLast = touches == 0 || touches + change == 0;
            _dropsWorth += firstOrLast || beside.countsEachTouch ? change * worth : 0;
            touches += change;
        }
    }
}

/// The screen highlights these cells while the chain is drawn, so the player knows them too.
int ChainTrial::SweptWorth() {
    // A new stamp makes the marks of earlier sweeps stale without clearing the array. The marks
    // start at 0, so the first sweep has to be 1.
    ++_sweep;
    const IntVector2 end = _cells.back();
    const int lines = _rowDestroyers + _columnDestroyers;
    int worth = 0;
    if (_columnDestroyers > 0 || lines >= 2) {
        worth += SweepLine(end, LineType::V);
    }
    if (_rowDestroyers > 0 || lines >= 2) {
        worth += SweepLine(end, LineType::H);
    }
    // Three line destroyers also clear the rows and columns next to the end cell, and four those
    // two away as well. Lines off the board add nothing.
    for (int distance = 1; distance <= lines - 2; ++distance) {
        for (const int offset : {distance, -distance}) {
            worth += SweepLine({end.x + offset, end.y}, LineType::V);
            worth += SweepLine({end.x, end.y + offset}, LineType::H);
        }
    }
    for (const IntVector2 cell : _cells) {
        if (_sight[cell].kind == FieldContentType::NeighbourDestroyer) {
            worth += SweepAround(cell);
        }
    }
    return worth;
}

int ChainTrial::SweepLine(IntVector2 through, LineType line) {
    int worth = 0;
    if (line == LineType::H) {
        for (int x = 0; x < _sight.Columns(); ++x) {
            // A line destroyer hit by a row fires along its column, and the other way round in the
            // branch below.
            worth += SweepCell({x, through.y}, LineType::V);
        }
    } else {
        for (int y = 0; y < _sight.Rows(); ++y) {
            worth += SweepCell({through.x, y}, LineType::H);
        }
    }
    return worth;
}

int ChainTrial::SweepAround(IntVector2 centre) {
    int worth = 0;
    for (int y = centre.y - 1; y <= centre.y + 1; ++y) {
        for (int x = centre.x - 1; x <= centre.x + 1; ++x) {
            const bool clearsRow =
                _sight.Contains({x, y}) && _sight[{x, y}].kind == FieldContentType::LineDestroyerH;
            worth += SweepCell({x, y}, clearsRow ? LineType::H : LineType::V);
        }
    }
    return worth;
}

/// `firesAs` is the line that a line destroyer in this cell would clear.
int ChainTrial::SweepCell(IntVector2 cell, LineType firesAs) {
    if (!_sight.Contains(cell)) {
        return 0;
    }
    const int index = _sight.IndexOf(cell);
    // The mark is set before the sweep goes on, so destroyers that hit each other cannot recurse
    // for ever, and a cell pays once per sweep. Picked cells have paid through pickWorth.
    if (_picked[index] > 0 || std::exchange(_lastSweep[index], _sweep) == _sweep) {
        return 0;
    }
    const CellSight& seen = _sight[cell];
    if (IsLineDestroyer(seen.kind)) {
        return seen.sweepWorth + SweepLine(cell, firesAs);
    }
    return seen.sweepWorth + (seen.kind == FieldContentType::NeighbourDestroyer ? SweepAround(cell) : 0);
}

}  // namespace glintfall
