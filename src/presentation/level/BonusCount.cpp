#include "presentation/level/BonusCount.h"

#include <algorithm>

namespace glintfall {
namespace {

constexpr int PointsPerMove = 1000;
constexpr float SecondsPerStep = 2;
/// The last entry also holds for every later step.
constexpr int PointsOfSecondsSteps[] = {150, 150, 150, 280, 0, 320, 320, 0, 380};

}  // namespace

int BonusCount::PointsToCome() const {
    int points = 0;
    for (int step = 0; step < StepsLeft(); ++step) {
        points += PointsOfStep(_stepsTaken + step);
    }
    return points;
}

bool BonusCount::Step() {
    if (StepsLeft() <= 0) {
        if (_state.hasMaxSeconds() && _state.seconds().value < _state.maxSeconds().value) {
            _state.ReplaceSeconds(static_cast<float>(_state.maxSeconds().value));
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
    return _state.hasMaxMoves()
               ? _state.maxMoves().value - _state.moves().value
               : static_cast<int>((_state.maxSeconds().value - _state.seconds().value) / SecondsPerStep);
}

int BonusCount::PointsOfStep(int index) const {
    constexpr int LastEntry = std::size(PointsOfSecondsSteps) - 1;
    return _state.hasMaxMoves() ? PointsPerMove : PointsOfSecondsSteps[std::min(index, LastEntry)];
}

}  // namespace glintfall
