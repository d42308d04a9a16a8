/*
 * Counts the moves or seconds still unused up to the level's limit, paying points for each step.
 * PointsToCome applies the same formula without touching the state, so the score plus PointsToCome
 * stays the same from one Step to the next.
 */
#include "presentation/level/BonusCount.h"

#include "board/BonusPoints.h"

namespace glintfall {

using namespace BonusPoints;

int BonusCount::PointsToCome() const {
    int points = 0;
    for (int step = 0; step < StepsLeft(); ++step) {
        points += PointsOfStep(_stepsTaken + step);
    }
    return points;
}

bool BonusCount::Step() {
    if (StepsLeft() <= 0) {
        // Steps are whole, so a remainder shorter than SecondsPerStep earns nothing; the clock is
        // just set to the limit.
        if (_state.hasMaxSeconds() && _state.seconds().value < MaxSeconds()) {
            _state.ReplaceSeconds(MaxSeconds());
        }
        return false;
    }
    if (_state.hasMaxMoves()) {
        _state.ReplaceMoves(_state.moves().value + 1);
    } else {
        _state.ReplaceSeconds(_state.seconds().value + SecondsPerStep);
    }
    _state.ReplaceScore(_state.score().value + PointsOfStep(_stepsTaken++));
    return true;
}

int BonusCount::StepsLeft() const {
    return _state.hasMaxMoves() ? _state.maxMoves().value - _state.moves().value
                                : static_cast<int>((MaxSeconds() - _state.seconds().value) / SecondsPerStep);
}

int BonusCount::PointsOfStep(int index) const {
    // Indexes start at 0, but seconds steps are numbered from 1.
    return _state.hasMaxMoves() ? PointsPerMove : PointsOfSecondsStep(index + 1);
}

}  // namespace glintfall
