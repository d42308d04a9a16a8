// Counts each batch of destroyed entities towards the level's goals.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class MissionSystem final : public RuleSystem<GameEntity> {
public:
    explicit MissionSystem(Contexts& contexts) : RuleSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

private:
    bool Filter(GameEntity entity) override;
    void Execute(const std::vector<GameEntity>& batch) override;

    int CollectedByStain(const std::vector<GameEntity>& batch) const;
};

}  // namespace glintfall
