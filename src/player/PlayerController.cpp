/*
 * Turns the stored time of the last gained life into lives and a running countdown. `Init`, a
 * resume and a timer reset lead to `StartLifeTicks`, which grants what is due and schedules a
 * repeating gain and a display tick each second, both held in `_ticks`. Gains go through
 * `Player::SetLives`, whose events come back here to restart the ticks or, at full lives, to
 * cancel them.
 */
#include "player/PlayerController.h"

#include "base/Log.h"
#include "base/Scheduler.h"
#include "base/Translator.h"
#include "player/Player.h"
#include "player/Saturate.h"

namespace glintfall {

void PlayerController::Init(Player& player) {
    _player = &player;
    player.ResetLivesTimer.Subscribe(*this, [this] { PlayerOnResetLivesTimer(); });
    player.LivesChanged.Subscribe(*this, [this](int) { PlayerOnLivesChanged(); });
    StartLifeTicks();
}

void PlayerController::OnApplicationPause(bool paused) {
    // A resume before `Init` is ignored, as `StartLifeTicks` dereferences the player.
    if (!paused && _player) {
        StartLifeTicks();
    }
}

void PlayerController::StartLifeTicks() {
    // Negative when the clock has been set back: nothing is gained, and the wait is under two intervals.
    const DateTime lastLife = DateTime::FromTicks(_player->GetLastTimeLifeAdded());
    const int64_t elapsed = (_scheduler.GetClock().Now() - lastLife).TotalSeconds();
    // With 3000 seconds gone, two lives are due and 600 seconds remain; a clock set 1500 seconds
    // behind gives 1500, because the remainder is then -300.
    const int remaining = LifeGainRate - static_cast<int>(elapsed % LifeGainRate);

    if (elapsed >= LifeGainRate) {
        // A gain resets the timer, which runs this function again; the steps below replace what that started.
        AddLives(Saturate(elapsed / LifeGainRate));
    } else {
        SetPlayerTimeToNextLife(remaining);
    }

    _timeToNextLife = remaining;
    _ticks.Cancel();
    _scheduler.Repeat(_ticks, remaining, LifeGainRate, [this] { AddLives(); });
    _scheduler.Repeat(_ticks, 0, 1, [this] { TickTimeToNextLife(); });
}

void PlayerController::AddLives(int amount) {
    _player->SetLives(SaturatingAdd(_player->Lives(), amount));
}

void PlayerController::TickTimeToNextLife() {
    SetPlayerTimeToNextLife(--_timeToNextLife);
}

// 65 seconds become "01:05", followed by the translated unit.
void PlayerController::SetPlayerTimeToNextLife(int secondsToNextLife) {
    const auto twoDigits = [](int number) { return (number > 9 ? "" : "0") + std::to_string(number); };
    _player->SetTimeToNextLife(fmt::format("{}:{} {}", twoDigits(secondsToNextLife / 60),
                                           twoDigits(secondsToNextLife % 60), _terms.Get("minutes_short")));
}

void PlayerController::PlayerOnResetLivesTimer() {
    StartLifeTicks();
}

void PlayerController::PlayerOnLivesChanged() {
    if (_player->HasFullLives()) {
        Log::Info("Cancelling invoke because of full lives");
        _ticks.Cancel();
    }
}

}  // namespace glintfall
