// The keys of the settings store, each as a typed property. Nothing is cached: a setter writes through.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/SettingsStore.h"
#include "player/records/UnsentResult.h"

namespace glintfall {

// Stored by number, so the order must not change and new states belong at the end. NONE is 0,
// which is also what an absent key reads as.
enum class NotificationState { NONE, AVAILABLE, UNAVAILABLE };

// Keeps references to the store and the clock, so both must outlive it. Absent keys have a meaning
// of their own for each property: a count reads as 0, a flag as false, a switch as on, and a date
// as the fallback its getter names. The screen ratio is the one value held here and not in the
// store.
class Globals {
public:
    static constexpr int MaxLevel = 280;
    static constexpr int NotificationComebackId = 10;
    static constexpr int NotificationLifeFullId = 11;
    /// What the two reward counts read as before their first window.
    static constexpr int NoRewardWindow = -1;

    // Players' files hold these keys exactly as spelt here, stray blank and all.
    using Key = std::string_view;
    static constexpr Key GameLaunchesCountKey = "GameLaunchesCount";
    static constexpr Key InitialLevelUpKey = "InitialLevelUp";
    // Holds plain ticks as decimal text, unlike the other times, which are written in the clock's
    // packed form through SetDate.
    static constexpr Key LastTimeLifeAddedKey = "lastTimeLifeAdded";
    static constexpr Key LastTimeBonusCollectedKey = "LastTimeBonusCollected";
    // The constant's name and the stored text differ here. The text is what finds the value, so
    // the constant may be renamed but the text may not.
    static constexpr Key LastTimeBoPlayMultiplayerKey = "LastTimePlayMultiplayer";
    // Trimming the leading blank would make the counts already stored read as 0.
    static constexpr Key CountMultiplayerGameKey = " CountMultiplayerGame";
    static constexpr Key GameCurrentSaleProductIdKey = "GameCurrentSaleProductId";
    static constexpr Key GameCurrentSaleProductStartTimeKey = "GameCurrentSaleProductStartTime";
    static constexpr Key GameCurrentSaleProductEndTimeKey = "GameCurrentSaleProductEndTime";
    static constexpr Key RewardButtonEndTimeKey = "RewardButtonEndTime";
    static constexpr Key RewardLevelButtonEndTimeKey = "RewardLevelButtonEndTime";
    static constexpr Key RewardButtonCountKey = "RewardButtonCount";
    static constexpr Key RewardLevelButtonCountKey = "RewardLevelButtonCount";
    static constexpr Key GlintfallTokenKey = "glintfallToken";
    // The stored text is "avatarChanged", so a search of a settings file for the property's name
    // finds nothing.
    static constexpr Key AvatarIsSetKey = "avatarChanged";
    static constexpr Key LocalDataKey = "localData";
    static constexpr Key UserInfoKey = "userInfo";
    static constexpr Key FBGameWonSharedLastTimeKey = "FBGameWonSharedLastTime";
    // Present while sharing is not available, and deleted when it becomes available again.
    static constexpr Key FBShareInCoinsShopAvailableKey = "FBShareInCoinsShopAvailable";
    // Holds 0 for on and -1 for off, as does the sound key below. Reading either with GetFlag
    // would give the wrong answer.
    static constexpr Key MusicIsOnKey = "MusicIsOn";
    static constexpr Key SoundIsOnKey = "SoundIsOn";
    static constexpr Key TreasuresCollectedKey = "TreasuresCollected";
    static constexpr Key TreasuresCollectedBucketsKey = "TreasuresCollectedBuckets";
    static constexpr Key TreasuresCollectedLevelsKey = "TreasuresCollectedLevels";
    static constexpr Key ComplatedMultiplayerGamesKey = "ComplatedMultiplayerGames";
    static constexpr Key PushNotificationIdKey = "PushNotificationId";
    static constexpr Key GamesWonWithoutAdsKey = "GamesWonWithoutAds";
    static constexpr Key LevelsWonInRowKey = "LevelsWonInRow";
    // The text says "Show" where the constant says "Shop"; aligning the two would forget the
    // stored flag.
    static constexpr Key CoinsShopWasOpenKey = "CoinsShowWasOpenKey";
    // Holds the number of a NotificationState, not a flag, whatever the name suggests.
    static constexpr Key EnabledNotificationsKey = "EnabledNotificationsKey";
    static constexpr Key WonAdsShowedCountKey = "WonAdsShowedCount";
    static constexpr Key RateUsSubmittedKey = "RateUsSubmitted";
    static constexpr Key ConnectedToFBKey = "ConnectedToFB";
    static constexpr Key UnsentResultsKey = "unsentResults";
    /// Where an older build kept the session token.
    static constexpr Key OldTokenKey = "token";

    // Touches neither the store nor the clock, so constructing it reads and writes nothing.
    Globals(SettingsStore& store, const Clock& clock) : _store(store), _clock(clock) {}

    // Gives write access even through a const Globals, since the store is held by reference. The
    // start-up code uses it for keys that have no property here, such as its version numbers.
    SettingsStore& Store() const { return _store; }
    const Clock& GetClock() const { return _clock; }

    // The stored records, as JSON, and the account.
    std::string LocalData() const { return _store.GetString(LocalDataKey); }
    // Replaces the whole record. The text is not checked here; damaged JSON shows up when the
    // record is next loaded.
    void SetLocalData(std::string text) { _store.SetString(LocalDataKey, std::move(text)); }
    std::string UserInfo() const { return _store.GetString(UserInfoKey); }
    // An empty text counts as no record at the next start, which then makes a new profile.
    void SetUserInfo(std::string text) { _store.SetString(UserInfoKey, std::move(text)); }
    std::string GlintfallToken() const { return _store.GetString(GlintfallTokenKey); }
    // Kept apart from the profile's key, so replacing a damaged profile does not touch it.
    void SetGlintfallToken(std::string text) { _store.SetString(GlintfallTokenKey, std::move(text)); }
    // Returns the text as it was set, not a bool, so the caller has to interpret it.
    std::string AvatarIsSet() const { return _store.GetString(AvatarIsSetKey); }
    void SetAvatarIsSet(std::string text) { _store.SetString(AvatarIsSetKey, std::move(text)); }

    // Progress.
    int GameLaunchesCount() const { return _store.GetInt(GameLaunchesCountKey); }
    // Writes only when the count differs from the stored one.
    void SetGameLaunchesCount(int count);
    bool InitialLevelUpCompleted() const { return GetFlag(InitialLevelUpKey); }
    void SetInitialLevelUpCompleted(bool value) { SetFlag(InitialLevelUpKey, value); }
    int LevelsWonInRow() const { return _store.GetInt(LevelsWonInRowKey); }
    void SetLevelsWonInRow(int count) { _store.SetInt(LevelsWonInRowKey, count); }
    /// Ticks of local time. The first read starts the interval now.
    int64_t LastTimeLifeAdded();
    // Takes the same unit that LastTimeLifeAdded returns and stores it unpacked. A value from the
    // clock's Pack would be misread.
    void SetLastTimeLifeAdded(int64_t ticks);
    // Each level has a key of its own, and a level without one reads as 0.
    int GetLevelAttemp(int levelNumber) const;
    void SetLevelAttemp(int levelNumber, int attemp);

    // Rewards.
    DateTime LastTimeBonusCollected() const { return GetDate(LastTimeBonusCollectedKey, Yesterday()); }
    // Until the first call the getter gives yesterday, worked out anew at each read, so a new
    // player looks like one who last collected a day ago.
    void SetLastTimeBonusCollected(DateTime time) { SetDate(LastTimeBonusCollectedKey, time); }
    int TreasuresCollected() const { return _store.GetInt(TreasuresCollectedKey); }
    void SetTreasuresCollected(int count) { _store.SetInt(TreasuresCollectedKey, count); }
    int TreasuresCollectedBuckets() const { return _store.GetInt(TreasuresCollectedBucketsKey); }
    void SetTreasuresCollectedBuckets(int count) { _store.SetInt(TreasuresCollectedBucketsKey, count); }
    int TreasuresCollectedLevels() const { return _store.GetInt(TreasuresCollectedLevelsKey); }
    void SetTreasuresCollectedLevels(int count) { _store.SetInt(TreasuresCollectedLevelsKey, count); }

    // Versus games.
    DateTime LastTimePlayMultiplayer() const { return GetDate(LastTimeBoPlayMultiplayerKey, Yesterday()); }
    // As with the bonus, a player who has never played reads as having played yesterday.
    void SetLastTimePlayMultiplayer(DateTime time) { SetDate(LastTimeBoPlayMultiplayerKey, time); }
    int CountMultiplayerGame() const { return _store.GetInt(CountMultiplayerGameKey); }
    void SetCountMultiplayerGame(int count) { _store.SetInt(CountMultiplayerGameKey, count); }
    int ComplatedMultiplayerGames() const { return _store.GetInt(ComplatedMultiplayerGamesKey); }
    void SetComplatedMultiplayerGames(int count) { _store.SetInt(ComplatedMultiplayerGamesKey, count); }
    /// Oldest first. A damaged value reads as none, and the next write replaces it.
    std::vector<UnsentResult> UnsentResults() const;
    /// An empty list removes the key.
    void SetUnsentResults(const std::vector<UnsentResult>& results);

    // The shop.
    std::string GameCurrentSaleProductId() const { return _store.GetString(GameCurrentSaleProductIdKey); }
    // The product's id and its two times lie under three separate keys. Setting one leaves the
    // others as they were, so a new sale has to set all three.
    void SetGameCurrentSaleProductId(std::string text) {
        _store.SetString(GameCurrentSaleProductIdKey, std::move(text));
    }
    // With no sale stored this is a default DateTime, not yesterday or now; the end time behaves
    // the same way.
    DateTime GameCurrentSaleProductStartTime() const { return GetDate(GameCurrentSaleProductStartTimeKey); }
    void SetGameCurrentSaleProductStartTime(DateTime time) {
        SetDate(GameCurrentSaleProductStartTimeKey, time);
    }
    DateTime GameCurrentSaleProductEndTime() const { return GetDate(GameCurrentSaleProductEndTimeKey); }
    void SetGameCurrentSaleProductEndTime(DateTime time) { SetDate(GameCurrentSaleProductEndTimeKey, time); }
    bool CoinsShopWasOpen() const { return GetFlag(CoinsShopWasOpenKey); }
    void SetCoinsShopWasOpen(bool value) { SetFlag(CoinsShopWasOpenKey, value); }

    // Ads.
    int RewardButtonCount() const { return _store.GetInt(RewardButtonCountKey, NoRewardWindow); }
    // A stored 0 is a real count and differs from the -1 that an absent key gives, so "none left"
    // and "no window yet" can be told apart.
    void SetRewardButtonCount(int count) { _store.SetInt(RewardButtonCountKey, count); }
    // A default DateTime until the first window is set. The count and the end time are separate
    // writes, and neither setter adjusts the other.
    DateTime RewardButtonEndTime() const { return GetDate(RewardButtonEndTimeKey); }
    void SetRewardButtonEndTime(DateTime time) { SetDate(RewardButtonEndTimeKey, time); }
    // The level button has its own count and end time, independent of the pair above.
    int RewardLevelButtonCount() const { return _store.GetInt(RewardLevelButtonCountKey, NoRewardWindow); }
    void SetRewardLevelButtonCount(int count) { _store.SetInt(RewardLevelButtonCountKey, count); }
    DateTime RewardLevelButtonEndTime() const { return GetDate(RewardLevelButtonEndTimeKey); }
    void SetRewardLevelButtonEndTime(DateTime time) { SetDate(RewardLevelButtonEndTimeKey, time); }
    int GamesWonWithoutAds() const { return _store.GetInt(GamesWonWithoutAdsKey); }
    void SetGamesWonWithoutAds(int count) { _store.SetInt(GamesWonWithoutAdsKey, count); }
    int WonAdsShowedCount() const { return _store.GetInt(WonAdsShowedCountKey); }
    void SetWonAdsShowedCount(int count) { _store.SetInt(WonAdsShowedCountKey, count); }

    // Sharing and rating.
    DateTime FBGameWonSharedLastTime() const;
    // Restarts the span that the getter's eight-day fallback otherwise shows as already over.
    void SetFBGameWonSharedLastTime(DateTime time) { SetDate(FBGameWonSharedLastTimeKey, time); }
    // Tests for the key alone, so even a stored 0 would read as not available.
    bool FBShareInCoinsShopAvailable() const { return !_store.HasKey(FBShareInCoinsShopAvailableKey); }
    void SetFBShareInCoinsShopAvailable(bool available);
    bool ConnectedToFB() const { return GetFlag(ConnectedToFBKey); }
    // Stores the number as given, while the getter is true for exactly 1.
    void SetConnectedToFB(int value) { _store.SetInt(ConnectedToFBKey, value); }
    bool RateUsSubmitted() const { return GetFlag(RateUsSubmittedKey); }
    void SetRateUsSubmitted(bool value) { SetFlag(RateUsSubmittedKey, value); }

    // Sound and notifications.
    bool MusicIsOn() const { return GetSwitch(MusicIsOnKey); }
    // Goes through SetSwitch, whose numbers are not those of SetFlag.
    void SetMusicIsOn(bool on) { SetSwitch(MusicIsOnKey, on); }
    bool SoundIsOn() const { return GetSwitch(SoundIsOnKey); }
    void SetSoundIsOn(bool on) { SetSwitch(SoundIsOnKey, on); }
    std::string PushNotificationId() const { return _store.GetString(PushNotificationIdKey); }
    void SetPushNotificationId(std::string text) { _store.SetString(PushNotificationIdKey, std::move(text)); }
    // Casts the stored number without a range check, so the store must hold only what
    // SetNotificationsState wrote.
    NotificationState NotificationsState() const;
    void SetNotificationsState(NotificationState state);

    // The shape of the screen, which is not stored.
    void SetScreenSize(int width, int height);
    // Depends on the latest SetScreenSize; before the first call the default ratio decides.
    bool IsNonWideScreen() const;
    /// A tall screen on iOS, for which the game is not built.
    static constexpr bool CurrentPlatformIphoneX() { return false; }

private:
    // True for exactly 1, so an absent key and any other number read as false.
    bool GetFlag(Key key) const { return _store.GetInt(key) == 1; }
    void SetFlag(Key key, bool value) { _store.SetInt(key, value ? 1 : 0); }
    /// A switch is on at 0, so that an absent key reads as on.
    bool GetSwitch(Key key) const { return _store.GetInt(key) == 0; }
    // Writes -1 for off, though GetSwitch takes every number but 0 as off.
    void SetSwitch(Key key, bool on) { _store.SetInt(key, on ? 0 : -1); }
    // The fallback is returned for an absent key and also for text that is not a number.
    DateTime GetDate(Key key, DateTime fallback = {}) const;
    void SetDate(Key key, DateTime time);
    // Counted from the clock's Today at each call, so the answer moves on when the day changes.
    DateTime Yesterday() const;

    SettingsStore& _store;
    const Clock& _clock;
    // About 0.563, just above the upper bound of 0.56, so IsNonWideScreen is false until a size is
    // set.
    float _screenRatio = 640.0F / 1136.0F;
};

}  // namespace glintfall
