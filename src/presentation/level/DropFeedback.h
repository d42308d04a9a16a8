// Answers picked and destroyed drops with their sounds, and counts the colours for the running challenge.
#pragma once

#include "base/Scheduler.h"
#include "ecs/Contexts.h"

namespace glintfall {

class Player;
class SoundController;

class DropFeedback final : private Owner, public DropSelectionListener, public DestructionListener {
public:
    DropFeedback(ListenersContext& listeners, Scheduler& scheduler, SoundController& sound, Player& player);

private:
    void OnDropSelected() override;
    void OnDropsDestroyed(const std::vector<GameEntity>& entities) override;
    void PlayDestruction(const std::vector<GameEntity>& entities);
    void CountForChallenge(const std::vector<GameEntity>& entities);

    Scheduler& _scheduler;
    SoundController& _sound;
    Player& _player;
};

}  // namespace glintfall
