// All that the rules ask of the screen. Whoever runs a level puts one into the GameBoardView component.
#pragma once

#include <vector>

#include "base/Callback.h"
#include "ecs/Contexts.h"

namespace glintfall {

class Random;

/// What changes the game is done here, the same for every presentation; a subclass only shows things.
///
/// The level waits for each `onFinish`. It must be called exactly once, between two runs of the systems, even
/// when there is nothing to show (a missing template, an entity without a visual or gone meanwhile). It is
/// harmless after the level has been torn down.
class BoardPresentation {
public:
    virtual ~BoardPresentation() = default;

    /// Called once the board is built: lays out the grid and seeds the spawn logs from the goals on show.
    void Init(Contexts& contexts, Random& random);

    /// Starts a release or a booster's resolution: cells that got a bubble may get one again.
    void ResetBubbles();
    /// Counts the fish at once, if its goal is on show, and flies one there.
    void FishDestroyed(GameEntity fish, float delay);
    /// Shoots a bubble at a random free Field, where it turns into glue.
    void GunDestroyed(GameEntity gun, float delay);

    /// Flies a copy of the item to its goal, if that is on show.
    virtual void ItemDestroyed(GameEntity item, float delay) = 0;
    /// The goals changed in a way that the mission listeners do not hear of: a fish, or spreading oil.
    virtual void OnMissionUpdated(const std::vector<MissionItem>& items) = 0;

    virtual void StartHandAnimation(const std::vector<IntVector2>& waypoints) = 0;
    virtual void StopHandAnimation() = 0;

    /// Shows the visuals of the new board, hidden until now.
    virtual void FadeBoardIn(Callback<> onFinish) = 0;
    /// Takes a content or the stain to its TargetPosition.
    virtual void AnimateMove(GameEntity entity, Callback<> onFinish) = 0;
    virtual void AnimateDestroyLine(const Line& line, Callback<> onFinish) = 0;
    /// Hides the entity and plays its DropDestroyAnim.
    virtual void AnimateDropDestroy(GameEntity entity, Callback<> onFinish) = 0;
    /// Flies a label from the cell to the score counter. A LevelResult cuts the flight short.
    virtual void AnimatePoints(IntVector2 cell, int points, Callback<> onFinish) = 0;

    // A booster's effect returns false when it cannot be started, and then never calls `onFinish`. The
    // booster logs that.

    [[nodiscard]] virtual bool StartHammerAnimation(GameEntity target, Callback<> onFinish) = 0;
    [[nodiscard]] virtual bool StartSharkAnimation(int row, Callback<> onFinish) = 0;
    [[nodiscard]] virtual bool StartSnakeAnimation(int column, Callback<> onFinish) = 0;

protected:
    virtual void LayOutGrid(int columns, int rows) = 0;
    /// `missionIndex` is the goal's place in the level's list and on the panel.
    virtual void AnimateFish(GameEntity fish, int missionIndex, float delay) = 0;
    virtual void AnimateBubble(GameEntity gun, IntVector2 target, float delay, Callback<> onFinish) = 0;

private:
    void SeedSpawnLogs();
    bool CanTakeBubble(IntVector2 cell) const;

    Contexts* _contexts = nullptr;
    Random* _random = nullptr;
    std::vector<GameEntity> _newBubbles;
    Scope _bubblesInFlight;
};

}  // namespace glintfall
