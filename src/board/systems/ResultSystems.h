// The level's clock, and the tests that win and lose it.
#pragma once

#include "board/RuleSystem.h"

namespace glintfall {

class Clock;

class SecondsSystem final : public System {
public:
    SecondsSystem(Contexts& contexts, const Clock& clock) : _state(contexts.gameState), _clock(clock) {}

    void Initialize() override { _state.SetSeconds(0.0F); }
    void Execute() override;

private:
    GameStateContext& _state;
    const Clock& _clock;
};

class WinLevelSystem final : public RuleSystem<GameStateEntity> {
public:
    explicit WinLevelSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameStateMatcher::Score.Added(), GameStateMatcher::Mission.Added()}) {}

private:
    void Execute(const std::vector<GameStateEntity>& entities) override;
};

/// Runs whenever the clock has moved, so no level is lost while it is paused.
class LoseLevelSystem final : public RuleSystem<GameStateEntity> {
public:
    explicit LoseLevelSystem(Contexts& contexts)
        : RuleSystem(contexts, {GameStateMatcher::Seconds.Added()}) {}

private:
    void Execute(const std::vector<GameStateEntity>& entities) override;

    bool IsLimitReached() const;
    bool HasBoardSettled() const;
};

}  // namespace glintfall
