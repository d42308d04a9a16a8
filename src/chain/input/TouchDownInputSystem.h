// Builds the chain: a touch adds the drop under the finger, or takes the last one off when it goes back.
#pragma once

#include <vector>

#include "ecs/Contexts.h"
#include "ecs/ReactiveSystem.h"

namespace glintfall {

class TouchDownInputSystem final : public ReactiveSystem<InputEntity> {
public:
    explicit TouchDownInputSystem(Contexts& contexts);

    void Cleanup() override;

    /// Whether `entity` may follow `chain`, which does not hold it.
    static bool CanSelectEntity(const GameContext& game, GameEntity entity,
                                const std::vector<GameEntity>& chain);

private:
    bool Filter(InputEntity entity) override { return entity.hasTouchDownInput(); }
    void Execute(const std::vector<InputEntity>& entities) override;

    bool TakesTouches() const;
    void ProcessInput(IntVector2 cell);

    Contexts& _contexts;
};

}  // namespace glintfall
