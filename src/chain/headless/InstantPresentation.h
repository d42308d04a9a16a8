// A presentation that shows nothing: every animation ends before the next frame.
#pragma once

#include <vector>

#include "board/BoardPresentation.h"

namespace glintfall {

class InstantPresentation : public BoardPresentation {
public:
    /// Ends the animations started so far, oldest first. To be called between two runs of the systems.
    void FinishAnimations();
    bool IsAnimating() const { return !_running.empty(); }

    void ItemDestroyed(GameEntity /*item*/, float /*delay*/) override {}
    void OnMissionUpdated(const std::vector<MissionItem>& /*items*/) override {}
    void StartHandAnimation(const std::vector<IntVector2>& /*waypoints*/) override {}
    void StopHandAnimation() override {}

    void FadeBoardIn(Callback<> onFinish) override;
    void AnimateMove(GameEntity entity, Callback<> onFinish) override;
    void AnimateDestroyLine(const Line& line, Callback<> onFinish) override;
    void AnimateDropDestroy(GameEntity entity, Callback<> onFinish) override;
    void AnimatePoints(IntVector2 cell, int points, Callback<> onFinish) override;

    bool StartHammerAnimation(GameEntity target, Callback<> onFinish) override;
    bool StartSharkAnimation(int row, Callback<> onFinish) override;
    bool StartSnakeAnimation(int column, Callback<> onFinish) override;

protected:
    void LayOutGrid(int /*columns*/, int /*rows*/) override {}
    void AnimateFish(GameEntity /*fish*/, int /*missionIndex*/, float /*delay*/) override {}
    void AnimateBubble(GameEntity gun, IntVector2 target, float delay, Callback<> onFinish) override;

    /// Every animation goes through here. Always true: an instant one cannot fail to start.
    virtual bool Play(Callback<> onFinish);

private:
    std::vector<Callback<>> _running;
    std::vector<Callback<>> _finishing;
};

}  // namespace glintfall
