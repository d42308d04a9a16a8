// What the level screen and the popups ask of the map screen, which lives in a folder above them.
#pragma once

#include <functional>

namespace glintfall {

/// The map outlives every popup and level opened from it.
class LevelMap {
public:
    virtual void OnLevelChestValueChanged() = 0;
    virtual void OnBucketsChestValueChanged() = 0;

    /// Opens the mission popup of the level with that index, counted from 0.
    virtual void ExecuteLevelButton(int levelNumber) = 0;
    /// Covers the map with a tip for a while, and then runs `startLevel`, which the map keeps until then.
    virtual void initLoadingScreen(std::function<void()> startLevel) = 0;

    /// The level screen starts to leave.
    virtual void CameBackFromGameScreen() = 0;
    /// The level screen is gone. `buckets` are the new ones, `level` tells whether the win opened the next
    /// level, and `startLevel` is the level played after Next or Restart, or 0 after Back to map.
    virtual void PlayChestAndLevelAnim(int buckets, bool level, int startLevel, bool restart) = 0;

protected:
    ~LevelMap() = default;
};

}  // namespace glintfall
