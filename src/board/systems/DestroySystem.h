// The last system of a frame: removes the entities that have left play, after every other has seen them.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class DestroySystem final : public RuleSystem<GameEntity> {
public:
    explicit DestroySystem(Contexts& contexts) : RuleSystem(contexts, {GameMatcher::Destroyed.Added()}) {}

private:
    bool Filter(GameEntity entity) override { return entity.isDestroyed(); }

    void Execute(const std::vector<GameEntity>& entities) override {
        for (const GameEntity entity : entities) {
            entity.Destroy();
        }
    }
};

}  // namespace glintfall
