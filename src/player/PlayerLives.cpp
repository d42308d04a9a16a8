// The player's lives, and the daily rations of rewarded ads.
#include <algorithm>

#include "player/Player.h"
#include "player/Saturate.h"

namespace glintfall {
namespace {

constexpr TimeSpan RewardWindow = TimeSpan::FromHours(24);

/// One day's ration of rewarded ads for one button, and where `Globals` keeps it.
struct AdRation {
    int adsPerWindow;
    int (Globals::*count)() const;
    void (Globals::*setCount)(int);
    DateTime (Globals::*windowEnd)() const;
    void (Globals::*setWindowEnd)(DateTime);
};

constexpr AdRation LivesShopRation{.adsPerWindow = 10,
                                   .count = &Globals::RewardButtonCount,
                                   .setCount = &Globals::SetRewardButtonCount,
                                   .windowEnd = &Globals::RewardButtonEndTime,
                                   .setWindowEnd = &Globals::SetRewardButtonEndTime};

constexpr AdRation LostLevelRation{.adsPerWindow = 5,
                                   .count = &Globals::RewardLevelButtonCount,
                                   .setCount = &Globals::SetRewardLevelButtonCount,
                                   .windowEnd = &Globals::RewardLevelButtonEndTime,
                                   .setWindowEnd = &Globals::SetRewardLevelButtonEndTime};

/// Uses left over never expire; only a spent ration waits for its window to end.
bool IsNewRationDue(int usesLeft, DateTime windowEnd, DateTime now) {
    // A negative count is renewed whatever the window says; a count of 0 needs `now` strictly past
    // the end.
    return usesLeft < 0 || (usesLeft == 0 && now > windowEnd);
}

// Asking can write: a due ration is stored with a window of 24 hours from now, so the count read
// afterwards is the fresh one.
bool IsAdAvailable(Globals& globals, const AdRation& ration) {
    const DateTime now = globals.GetClock().Now();
    if (IsNewRationDue((globals.*ration.count)(), (globals.*ration.windowEnd)(), now)) {
        (globals.*ration.setWindowEnd)(now + RewardWindow);
        (globals.*ration.setCount)(ration.adsPerWindow);
    }
    return (globals.*ration.count)() > 0;
}

}  // namespace

// At full lives a higher value is dropped before the timer is touched, so a gain that comes then
// does not restart the wait.
void Player::SetLives(int lives) {
    if (lives < 0 || lives == Lives() || (HasFullLives() && lives > Lives())) {
        return;
    }
    lives = std::min(lives, MaxLives());
    // Losing a life while already waiting for one must not cost the time waited.
    if (HasFullLives() || lives > Lives()) {
        // Must come before `StoreLives`: the test above needs the old count, and going from 4 to 5
        // of 5 the reset starts ticks that the `LivesChanged` listener then cancels.
        ProceedResetLivesTimer();
    }
    StoreLives(lives);
}

// Leaves the life timer alone; the count is saved before listeners hear of it.
void Player::StoreLives(int lives) {
    _localData.Lives = lives;
    _localData.SaveToString(_globals);
    LivesChanged.Raise(lives);
}

// Only a flag is stored, so any value but `IncreasedLivesValue` means the default capacity. The
// lives held stay as they are.
void Player::SetMaxLives(int maxLives) {
    if (ChangeAndPush(Extra().hasExtraLifes, maxLives == IncreasedLivesValue)) {
        MaxLivesChanged.Raise(MaxLives());
    }
}

void Player::IncreaseMaxLives() {
    // Checked before the capacity grows, since 5 of 16 no longer counts as full. Without the
    // reset, time spent at full lives would count towards new ones.
    if (HasFullLives()) {
        ProceedResetLivesTimer();
    }
    SetMaxLives(IncreasedLivesValue);
}

void Player::AddLivesForWatchingAds() {
    constexpr int LivesPerAd = 2;
    if (!HasFullLives()) {
        // Bypasses `SetLives` and its timer reset; 4 of 5 becomes 5, not 6.
        StoreLives(std::min(SaturatingAdd(Lives(), LivesPerAd), MaxLives()));
    }
}

void Player::ProceedResetLivesTimer() {
    // Stored before the event, because the listener computes the lives due from this time and
    // would otherwise find the same ones due again.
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
    return IsAdAvailable(_globals, LivesShopRation);
}

bool Player::IsRewardLevelButtonAvailable() {
    return IsAdAvailable(_globals, LostLevelRation);
}

}  // namespace glintfall
