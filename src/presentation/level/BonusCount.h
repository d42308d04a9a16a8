// Turns the moves or seconds left over from a won level into points, a step at a time.
#pragma once

#include "ecs/GameStateContext.h"

namespace glintfall {

class BonusCount {
public:
    explicit BonusCount(GameStateContext& state) : _state(state) {}

    /// What the steps still to come will add to the score.
    int PointsToCome() const;
    /// False, with nothing added to the score, when there is nothing left to count.
    bool Step();

private:
    int StepsLeft() const;
    int PointsOfStep(int index) const;
    float MaxSeconds() const { return static_cast<float>(_state.maxSeconds().value); }

    GameStateContext& _state;
    int _stepsTaken = 0;
};

}  // namespace glintfall
