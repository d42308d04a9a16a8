// Fills the board in passes: each lets every content fall one step, and the first that changes nothing ends
// the move.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class Random;

class RefillSystem final : public RuleSystem<GameEntity> {
public:
    RefillSystem(Contexts& contexts, Random& random);

private:
    void Execute(const std::vector<GameEntity>& entities) override;

    bool IsAnythingUnderWay() const;
    bool RunPass();
    bool TryRefillGridCell(IntVector2 cell, int maxColors);

    Random& _random;
};

}  // namespace glintfall
