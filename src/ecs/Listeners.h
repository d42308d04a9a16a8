// How a level tells the screen and its widgets of changes.
#pragma once

#include <vector>

#include "ecs/BoardTypes.h"
#include "ecs/MetaTypes.h"

namespace glintfall {

// A forward declaration is enough here, as the name appears only within a reference to a vector;
// code that reads the entities needs ecs/GameContext.h.
class GameEntity;

class BoosterUsedListener {
public:
    virtual ~BoosterUsedListener() = default;
    virtual void OnBoosterUsed(BoosterType boosterType) = 0;
};

class BucketsListener {
public:
    virtual ~BucketsListener() = default;
    virtual void OnBucketsUpdated(int buckets) = 0;
};

class DestructionListener {
public:
    virtual ~DestructionListener() = default;
    // The vector is borrowed for the call, so an implementer that needs the handles later must
    // copy them.
    virtual void OnDropsDestroyed(const std::vector<GameEntity>& entities) = 0;
};

class DropSelectionListener {
public:
    virtual ~DropSelectionListener() = default;
    virtual void OnDropSelected() = 0;
};

class LevelResultListener {
public:
    virtual ~LevelResultListener() = default;
    virtual void OnLevelCompleted(LevelResult result) = 0;
};

class MissionListener {
public:
    virtual ~MissionListener() = default;
    // Counts are not capped: with a target of 10 and a current count of 12 the goal is completed,
    // and target minus current gives -2, so clamp before showing what remains.
    virtual void OnMissionUpdated(const std::vector<MissionItem>& missionItems) = 0;
};

class MovesListener {
public:
    virtual ~MovesListener() = default;
    virtual void OnMovesUpdated(int moves) = 0;
};

class ScoreListener {
public:
    virtual ~ScoreListener() = default;
    virtual void OnScoreUpdated(int score) = 0;
};

class SecondsListener {
public:
    virtual ~SecondsListener() = default;
    virtual void OnSecondsUpdated(float seconds) = 0;
};

class ShuffleListener {
public:
    virtual ~ShuffleListener() = default;
    // One callback reports both ends, so an implementer must branch on the flag.
    virtual void OnShuffleStartedOrFinished(bool started) = 0;
};

}  // namespace glintfall
