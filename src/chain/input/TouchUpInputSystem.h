// Handles the lifting of the finger: it aims the chosen booster, or else releases the chain.
#pragma once

#include <vector>

#include "base/Random.h"
#include "ecs/Contexts.h"
#include "ecs/ReactiveSystem.h"

namespace glintfall {

/// A release only marks and damages. The presentation then plays the destruction, and the refill follows.
class TouchUpInputSystem final : public ReactiveSystem<InputEntity> {
public:
    TouchUpInputSystem(Contexts& contexts, Random& random);

    void Initialize() override;
    void Cleanup() override;

private:
    bool Filter(InputEntity entity) override { return entity.isTouchUpInput(); }
    void Execute(const std::vector<InputEntity>& entities) override;

    void ArmBooster(BoosterType booster, InputEntity touch);
    bool IsPlayable(const std::vector<GameEntity>& chain) const;
    void Release(const std::vector<GameEntity>& chain, int touches);

    Contexts& _contexts;
    Random& _random;
};

}  // namespace glintfall
