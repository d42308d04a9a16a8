/*
 * A batch of destroyed board entities gets one price per item, and the score rises by it for each
 * item that counts. An item with a position also sends its points flying, and pausing is barred
 * when that starts. The new score then sets off BucketsSystem, which counts the star thresholds
 * reached.
 */
#include "board/systems/ScoreSystems.h"

#include <algorithm>

#include "board/BoardPresentation.h"
#include "board/LevelConfig.h"

namespace glintfall {

namespace {

/// The more selectables a batch holds, the more each of its items is worth.
int PointsPerItem(const std::vector<GameEntity>& batch) {
    constexpr int Step = 25;
    // Each entry reached adds a step, and the 0 is always reached: three selectables pay 25 an
    // item, four pay 50, six pay 75, and nine or more pay 100.
    constexpr int SelectablesForAStep[] = {0, 4, 6, 9};
    const auto selectables = std::ranges::count_if(batch, &GameEntity::hasSelectable);
    return Step * static_cast<int>(std::ranges::count_if(SelectablesForAStep,
                                                         [&](int needed) { return selectables >= needed; }));
}

/// A drop that goes together with the overlay or cage of its cell leaves the points to that.
bool SharesCellWithObstacle(GameEntity entity, const std::vector<GameEntity>& batch) {
    return entity.hasSelectable() && entity.hasPosition() &&
           std::ranges::any_of(batch, [&](GameEntity other) {
               return !other.hasSelectable() && other.hasPosition() &&
                      other.position().value == entity.position().value;
           });
}

}  // namespace

// Drops that leave their points to an obstacle still raise the price. Four drops and the cage of
// one of them pay 50 an item for three drops and the cage, 200 in all.
void ScoreSystem::CalculatePoint(const std::vector<GameEntity>& batch) {
    const int points = PointsPerItem(batch);
    for (const GameEntity entity : batch) {
        if (SharesCellWithObstacle(entity, batch)) {
            continue;
        }
        _state.ReplaceScore(_state.score().value + points);
        if (entity.hasPosition()) {
            CreateMovingAnimatedPoints(entity.position().value, points);
        }
    }
}

void ScoreSystem::CreateMovingAnimatedPoints(IntVector2 cell, int points) {
    // Comes before the call, so that a callback that runs at once is not undone.
    _state.SetPauseAllowed(false);
    Presentation().AnimatePoints(cell, points, {_animations, [this] { _state.SetPauseAllowed(true); }});
}

std::array<int, 3> BucketsSystem::Thresholds(int setAllStars) {
    // Division rounds down: 1000 gives 333, 800 and 1000. The product is taken in 64 bits because
    // four times a large score may not fit an int.
    return {setAllStars / 3, static_cast<int>(int64_t{setAllStars} * 4 / 5), setAllStars};
}

void BucketsSystem::Execute(const std::vector<GameStateEntity>& /*entities*/) {
    const int score = _state.score().value;
    const auto reached = [score](int threshold) { return score >= threshold; };
    const auto thresholds = Thresholds(_game.levelConfig().config->setAllStars);
    _state.ReplaceBuckets(static_cast<int>(std::ranges::count_if(thresholds, reached)));
}

}  // namespace glintfall
