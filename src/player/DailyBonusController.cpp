/*
 * Splits time into bonus days and tells from the last collection whether the current day's bonus
 * is still open. A tick on the scheduler raises the change of availability and the countdown text
 * for those who listen. Init has to come first, because availability is read through a player
 * pointer that is null until then.
 */
#include "player/DailyBonusController.h"

#include "base/Scheduler.h"
#include "base/Text.h"
#include "base/Translator.h"
#include "player/Player.h"

namespace glintfall {
namespace {

constexpr TimeSpan Day = TimeSpan::FromDays(1);

DateTime NextBonusDayAfter(DateTime now) {
    constexpr int StartHour = 10;
    const DateTime today = now.Date() + TimeSpan::FromHours(StartHour);
    // The start is later than now in both cases: at 09:59 it is today's, at exactly 10:00 already
    // tomorrow's. The countdown is therefore never zero.
    return now < today ? today : today + Day;
}

}  // namespace

void DailyBonusController::Init(Player& player) {
    _player = &player;
    _scheduler.Repeat(*this, 0, 1, [this] { TickTimeToBonus(); });
}

bool DailyBonusController::IsDailyBonusAvailable() const {
    constexpr int FirstLevelWithBonus = 8;
    // A day before the next start is the start of the day now running. On Tuesday at 09:00 that is
    // Monday 10:00, so a bonus collected on Monday at 09:30 is available again, and one collected
    // at 11:00 is not.
    const DateTime bonusDayStart = NextBonusDayAfter(_scheduler.GetClock().Now()) - Day;
    return _player->GetGlobals().LastTimeBonusCollected() < bonusDayStart &&
           _player->CurrentLevel() >= FirstLevelWithBonus;
}

TimeSpan DailyBonusController::GetTimeToNextBonus() const {
    const DateTime now = _scheduler.GetClock().Now();
    return NextBonusDayAfter(now) - now;
}

std::string DailyBonusController::GetTimeTextToNextBonus() const {
    const TimeSpan left = GetTimeToNextBonus();
    return FormatText(_terms.Get("time_diff"), left.Hours(), left.Minutes());
}

void DailyBonusController::SetBonusCollectedTime() {
    _player->GetGlobals().SetLastTimeBonusCollected(_scheduler.GetClock().Now());
}

void DailyBonusController::TickTimeToBonus() {
    // The remembered value begins as false and moves only while someone listens. A first
    // subscriber hears true if the bonus is open, and nothing if it is not.
    if (DailyBonusAvailableChanged.HasSubscribers() && IsDailyBonusAvailable() != _isDailyBonusAvailable) {
        _isDailyBonusAvailable = !_isDailyBonusAvailable;
        DailyBonusAvailableChanged.Raise(_isDailyBonusAvailable);
    }
    if (TimeToNextBonusChanged.HasSubscribers()) {
        TimeToNextBonusChanged.Raise(GetTimeTextToNextBonus());
    }
}

}  // namespace glintfall
