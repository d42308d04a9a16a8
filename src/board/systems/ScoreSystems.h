// Turns destruction into points, and points into buckets, the level's stars.
#pragma once

#include <array>

#include "board/systems/AnimationSystems.h"

namespace glintfall {

class ScoreSystem final : public AnimatingSystem {
public:
    explicit ScoreSystem(Contexts& contexts)
        : AnimatingSystem(contexts, {GameMatcher::DestroyedBy.Added()}) {}

    void Initialize() override { _state.SetScore(0); }

private:
    bool Filter(GameEntity entity) override { return entity.hasGameBoardEntity(); }
    void Execute(const std::vector<GameEntity>& batch) override { CalculatePoint(batch); }
    void CalculatePoint(const std::vector<GameEntity>& batch);

    void CreateMovingAnimatedPoints(IntVector2 cell, int points);
};

class BucketsSystem final : public RuleSystem<GameStateEntity> {
public:
    explicit BucketsSystem(Contexts& contexts) : RuleSystem(contexts, {GameStateMatcher::Score.Added()}) {}

    void Initialize() override { _state.SetBuckets(0); }

    /// The scores at which the first, second and third bucket are earned.
    static std::array<int, 3> Thresholds(int setAllStars);

private:
    bool Filter(GameStateEntity entity) override { return entity.hasScore(); }
    void Execute(const std::vector<GameStateEntity>& entities) override;
};

}  // namespace glintfall
