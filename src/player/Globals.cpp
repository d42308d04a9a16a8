/*
 * Carries out the settings accesses that take more than one plain store call. Ticks and dates
 * travel as decimal text, unsent results as JSON text, and one flag as the mere presence of its
 * key. Dates pass through GetDate and SetDate, which let the clock unpack and pack them, so both
 * directions must keep using the same clock. Text that does not parse is treated like an absent
 * value.
 */
#include "player/Globals.h"

#include "base/Log.h"
#include "base/Text.h"

namespace glintfall {
namespace {

// Level 12 gives "LevelAttemp12". The spelling is part of the stored key, so correcting it would
// lose the counts already kept.
std::string LevelAttempKey(int levelNumber) {
    return "LevelAttemp" + std::to_string(levelNumber);
}

}  // namespace

void Globals::SetGameLaunchesCount(int count) {
    if (count != GameLaunchesCount()) {
        _store.SetInt(GameLaunchesCountKey, count);
    }
}

// Not const, because a missing or unreadable value is replaced by the present time and written
// back. Without that write each read would return a later start, and the interval would never
// elapse.
int64_t Globals::LastTimeLifeAdded() {
    if (const auto ticks = ParseInt64(_store.GetString(LastTimeLifeAddedKey))) {
        return *ticks;
    }
    const int64_t now = _clock.Now().Ticks();
    SetLastTimeLifeAdded(now);
    return now;
}

void Globals::SetLastTimeLifeAdded(int64_t ticks) {
    _store.SetString(LastTimeLifeAddedKey, std::to_string(ticks));
}

int Globals::GetLevelAttemp(int levelNumber) const {
    return _store.GetInt(LevelAttempKey(levelNumber));
}

void Globals::SetLevelAttemp(int levelNumber, int attemp) {
    _store.SetInt(LevelAttempKey(levelNumber), attemp);
}

std::vector<UnsentResult> Globals::UnsentResults() const {
    const std::string text = _store.GetString(UnsentResultsKey);
    if (text.empty()) {
        return {};
    }
    try {
        return ReadRecords<UnsentResult>(Json::Parse(text, std::string(UnsentResultsKey)));
    } catch (const JsonError& error) {
        Log::Warning("The unsent versus results are damaged, and none of them will be posted: {}",
                     error.what());
        return {};
    }
}

void Globals::SetUnsentResults(const std::vector<UnsentResult>& results) {
    if (results.empty()) {
        _store.DeleteKey(UnsentResultsKey);
    } else {
        _store.SetString(UnsentResultsKey, WriteRecords(results).Text());
    }
}

DateTime Globals::FBGameWonSharedLastTime() const {
    // With no share on record, the date read is eight days before now, so a check for a full week
    // passes.
    constexpr TimeSpan OverAWeek = TimeSpan::FromDays(8);
    return GetDate(FBGameWonSharedLastTimeKey, _clock.Now() - OverAWeek);
}

// The key's presence means "not available". The getter asks only whether the key exists, so the 1
// written here is never looked at.
void Globals::SetFBShareInCoinsShopAvailable(bool available) {
    if (available) {
        _store.DeleteKey(FBShareInCoinsShopAvailableKey);
    } else {
        _store.SetInt(FBShareInCoinsShopAvailableKey, 1);
    }
}

NotificationState Globals::NotificationsState() const {
    return static_cast<NotificationState>(_store.GetInt(EnabledNotificationsKey));
}

void Globals::SetNotificationsState(NotificationState state) {
    _store.SetInt(EnabledNotificationsKey, static_cast<int>(state));
}

void Globals::SetScreenSize(int width, int height) {
    // Cast before dividing, since 640 / 1136 in whole numbers would be 0.
    _screenRatio = static_cast<float>(width) / static_cast<float>(height);
}

// Both bounds are exclusive: 1080 x 2160 gives 0.5 and counts, while 9:16 gives 0.5625 and does
// not.
bool Globals::IsNonWideScreen() const {
    constexpr double NarrowestRatio = 0.46;
    constexpr double WidestRatio = 0.56;
    return _screenRatio > NarrowestRatio && _screenRatio < WidestRatio;
}

DateTime Globals::GetDate(Key key, DateTime fallback) const {
    const auto packed = ParseInt64(_store.GetString(key));
    return packed ? _clock.Unpack(*packed) : fallback;
}

void Globals::SetDate(Key key, DateTime time) {
    _store.SetString(key, std::to_string(_clock.Pack(time)));
}

DateTime Globals::Yesterday() const {
    return _clock.Today() - TimeSpan::FromDays(1);
}

}  // namespace glintfall
