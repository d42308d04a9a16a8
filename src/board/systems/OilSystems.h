// Oil grows by one cell after each released chain that destroyed none.
#pragma once

#include <optional>

#include "board/RuleSystem.h"

namespace glintfall {

class Random;

// Raises the flag that CreateOilSystem acts on, so it has to see the destroyed contents before the
// move ends.
class CheckIsOilToBeCreatedSystem final : public RuleSystem<GameEntity> {
public:
    explicit CheckIsOilToBeCreatedSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

private:
    // Batches hold field contents only; a destroyed overlay does not pass.
    bool Filter(GameEntity entity) override { return entity.hasFieldContent(); }
    void Execute(const std::vector<GameEntity>& batch) override;
};

class CreateOilSystem final : public EndOfMoveSystem {
public:
    CreateOilSystem(Contexts& contexts, Random& random) : EndOfMoveSystem(contexts), _random(random) {}

private:
    void OnMoveEnded() override;

    // Empty when no uncaged oil has a cell to spread to.
    std::optional<IntVector2> PickCell();
    std::vector<IntVector2> CellsInReachOf(IntVector2 source) const;
    void RaiseOilGoal();

    // Not owned: it must outlive the system.
    Random& _random;
};

}  // namespace glintfall
