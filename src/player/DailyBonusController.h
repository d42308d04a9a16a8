// Knows whether the daily bonus can be collected, and counts down to the next. A bonus day begins at 10:00.
#pragma once

#include <string>

#include "base/DateTime.h"
#include "base/Event.h"

namespace glintfall {

class Player;
class Scheduler;
class Translator;

class DailyBonusController : public Owner {
public:
    DailyBonusController(Scheduler& scheduler, const Translator& terms)
        : _scheduler(scheduler), _terms(terms) {}

    /// Must come before all else. Starts the tick, which runs on the next frame and then every second.
    void Init(Player& player);

    bool IsDailyBonusAvailable() const;
    TimeSpan GetTimeToNextBonus() const;
    std::string GetTimeTextToNextBonus() const;
    void SetBonusCollectedTime();

    /// Followed only while someone listens, so a late subscriber still hears of a change.
    Event<bool> DailyBonusAvailableChanged;
    /// Every second.
    Event<const std::string&> TimeToNextBonusChanged;

private:
    void TickTimeToBonus();

    Scheduler& _scheduler;
    const Translator& _terms;
    Player* _player = nullptr;
    bool _isDailyBonusAvailable = false;
};

}  // namespace glintfall
