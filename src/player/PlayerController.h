// Brings lives back, while the game runs and for the time it was away, and keeps the countdown to the next.
#pragma once

#include "base/Owner.h"

namespace glintfall {

class Player;
class Scheduler;
class Translator;

class PlayerController : public Owner {
public:
    /// Seconds for one life.
    static constexpr int LifeGainRate = 1200;

    PlayerController(Scheduler& scheduler, const Translator& terms) : _scheduler(scheduler), _terms(terms) {}

    void Init(Player& player);
    void OnApplicationPause(bool paused);
    /// Grants the lives that have come due by the calendar, and restarts the timers.
    void StartLifeTicks();

private:
    void AddLives(int amount = 1);
    void TickTimeToNextLife();
    void SetPlayerTimeToNextLife(int secondsToNextLife);
    void PlayerOnResetLivesTimer();
    void PlayerOnLivesChanged();

    Scheduler& _scheduler;
    const Translator& _terms;
    Player* _player = nullptr;
    int _timeToNextLife = 0;
    Scope _ticks;
};

}  // namespace glintfall
