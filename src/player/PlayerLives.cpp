// The player's lives, and the daily rations of rewarded ads.
#include <algorithm>

#include "player/Player.h"
#include "player/Saturate.h"

namespace glintfall {
namespace {

constexpr TimeSpan RewardWindow = TimeSpan::FromHours(24);

/// Uses left over never expire; only a spent ration waits for its window to end.
bool IsNewRationDue(int usesLeft, DateTime windowEnd, DateTime now) {
    return usesLeft < 0 || (usesLeft == 0 && now > windowEnd);
}

}  // namespace

void Player::SetLives(int lives) {
    if (lives < 0 || lives == Lives() || (HasFullLives() && lives > Lives())) {
        return;
    }
    lives = std::min(lives, MaxLives());
    // Losing a life while already waiting for one must not cost the time waited.
    if (HasFullLives() || lives > Lives()) {
        ProceedResetLivesTimer();
    }
    StoreLives(lives);
}

void Player::StoreLives(int lives) {
    _localData.Lives = lives;
    _localData.SaveToString(_globals);
    LivesChanged.Raise(lives);
}

void Player::SetMaxLives(int maxLives) {
    if (ChangeAndPush(Extra().hasExtraLifes, maxLives == IncreasedLivesValue)) {
        MaxLivesChanged.Raise(MaxLives());
    }
}

void Player::IncreaseMaxLives() {
    if (HasFullLives()) {
        ProceedResetLivesTimer();
    }
    SetMaxLives(IncreasedLivesValue);
}

void Player::AddLivesForWatchingAds() {
    constexpr int LivesPerAd = 2;
    if (!HasFullLives()) {
        StoreLives(std::min(SaturatingAdd(Lives(), LivesPerAd), MaxLives()));
    }
}

void Player::ProceedResetLivesTimer() {
    _globals.SetLastTimeLifeAdded(_globals.GetClock().Now().Ticks());
    ResetLivesTimer.Raise();
}

void Player::SetTimeToNextLife(const std::string& text) {
    if (text != _timeToNextLife) {
        _timeToNextLife = text;
        TimeToNextLifeChanged.Raise(_timeToNextLife);
    }
}

bool Player::IsRewardButtonAvailable() {
    constexpr int AdsPerWindow = 10;
    const DateTime now = _globals.GetClock().Now();
    if (IsNewRationDue(_globals.RewardButtonCount(), _globals.RewardButtonEndTime(), now)) {
        _globals.SetRewardButtonEndTime(now + RewardWindow);
        _globals.SetRewardButtonCount(AdsPerWindow);
    }
    return _globals.RewardButtonCount() > 0;
}

bool Player::IsRewardLevelButtonAvailable() {
    constexpr int AdsPerWindow = 5;
    const DateTime now = _globals.GetClock().Now();
    if (IsNewRationDue(_globals.RewardLevelButtonCount(), _globals.RewardLevelButtonEndTime(), now)) {
        _globals.SetRewardLevelButtonEndTime(now + RewardWindow);
        _globals.SetRewardLevelButtonCount(AdsPerWindow);
    }
    return _globals.RewardLevelButtonCount() > 0;
}

}  // namespace glintfall
