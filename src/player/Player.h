// The one model of the person playing: progress, coins, boosters, lives, challenges and the shop's offers.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "ecs/MetaTypes.h"
#include "player/ChestControllers.h"
#include "player/Globals.h"
#include "player/ProfilePush.h"
#include "player/SaleWindow.h"
#include "player/records/LocalData.h"
#include "player/records/UserInfo.h"

namespace glintfall {

class ChallengeController;
class DailyBonusController;

/// A setter ignores an unchanged value; otherwise it stores it, saves the record, pushes the profile if the
/// server should hear of it at once, and only then raises its event. Nothing is cached, because the server's
/// client may replace the profile inside `GetUserInfo()` at any time: keep no reference into it across
/// frames.
class Player : public Owner {
public:
    static constexpr int DefaultLivesValue = 5;
    static constexpr int IncreasedLivesValue = 16;
    static constexpr int LockerCount = 8;
    using Lockers = std::array<bool, LockerCount>;

    Player(LocalData localData, UserInfo userInfo, DailyBonusController& dailyBonusController,
           Globals& globals, Random& random);
    /// Until this is called, changes are only saved.
    void Init(ProfilePush& networkController) { _networkController = &networkController; }

    // The records, and the parts that work on them.
    UserInfo& GetUserInfo() { return _userInfo; }
    const UserInfo& GetUserInfo() const { return _userInfo; }
    const LocalData& GetLocalData() const { return _localData; }
    Globals& GetGlobals() const { return _globals; }
    DailyBonusController& GetDailyBonusController() const { return _dailyBonusController; }
    LevelChestController& GetLevelChestController() { return _levelChestController; }
    BucketsChestController& GetBucketsChestController() { return _bucketsChestController; }
    /// Null until `Init`.
    ProfilePush* GetNetworkController() const { return _networkController; }
    /// Null until one is set.
    ChallengeController* GetChallengeController() const { return _challengeController; }
    void SetChallengeController(ChallengeController* controller) { _challengeController = controller; }

    /// Saves both records.
    void SaveData();
    /// For those who change the profile in place.
    void SaveUser();
    void PushUser();
    void OnUpdatePlayerError(const std::string& error) { UpdatePlayerError.Raise(error); }

    // Profile.
    int Avatar() const { return User().avatar; }
    void SetAvatar(int avatar);
    const std::string& Name() const { return User().username; }
    void SetName(const std::string& name);
    int MultiplayerGamesPlayed() const { return User().gamesPlayedCount; }
    /// Nothing until the friends have been fetched once; never saved.
    const std::optional<std::vector<FriendData>>& FriendsData() const { return _friendsData; }
    void SetFriendsData(std::vector<FriendData> friends) { _friendsData = std::move(friends); }
    /// False too while the friends have not been fetched.
    bool IsFriend(int userId) const;
    int GameLaunchesCount() const { return _globals.GameLaunchesCount(); }
    void SetGameLaunchesCount(int count) { _globals.SetGameLaunchesCount(count); }

    // Levels, numbered from 1. Their changes reach the server with the next push of something else.
    int CurrentLevel() const { return User().currentLevel; }
    void SetCurrentLevel(int level);
    const std::vector<LevelData>& LevelDatas() const { return User().levelData; }
    /// An empty record for a level that has none.
    LevelData LevelDataOf(int level) const;
    void UpdateLevelDataAttempt(int levelIndex);
    /// Overwrites the level's result, better or not, and counts an attempt.
    void UpdateLevelData(int levelIndex, int maxPoints, int buckets);
    /// The same for a result that has grown since it was stored, so no attempt is counted.
    void AmendLevelData(int levelIndex, int maxPoints, int buckets);
    /// This one pushes at once, and does not report a failure.
    void ReplaceLevelDatas(std::vector<LevelData> levelDatas);
    int Buckets() const { return Extra().buckets; }
    void RecalculatePlayerBuckets(const std::vector<LevelData>& levels);

    // The map's era locks, numbered from 1; true is open.
    Lockers GetLockersData() const;
    bool Locker(int number) const { return GetLockersData().at(number - 1); }
    /// Only lockers 2 to 8 can be set; any other number does nothing.
    void SetLocker(int number, bool open);

    // Coins, and what they have bought for good.
    int Coins() const { return User().coins; }
    /// Ignores a negative value.
    void SetCoins(int coins);
    /// Grants coins; the purse stops at the largest `int`.
    void AddCoins(int amount);
    /// Pays the price, or changes nothing and returns false if the coins do not cover it.
    bool PurchasedGoodsSuccessfully(int price);
    bool AdsDisabled() const { return Extra().adsDisabled; }
    void SetAdsDisabled(bool disabled) { ChangeAndPush(Extra().adsDisabled, disabled); }
    bool UnlimitedMultiplayer() const { return Extra().unlimitedMultiplayer; }
    void SetUnlimitedMultiplayer(bool unlimited) { ChangeAndPush(Extra().unlimitedMultiplayer, unlimited); }

    // Booster stocks. `None` and `Both` have none: they read as 0 and cannot be set.
    int BoosterCount(BoosterType type) const;
    int BoosterCount(LevelStartBoosterType type) const;
    void SetBoosterCount(BoosterType type, int count);
    void SetBoosterCount(LevelStartBoosterType type, int count);
    /// Grants boosters, or takes them with a negative amount; a stock stops at 0 and at the largest `int`.
    void AddBoosters(BoosterType type, int amount);
    void AddBoosters(LevelStartBoosterType type, int amount);

    int BoosterHammerCount() const { return Extra().hammer; }
    void SetBoosterHammerCount(int count) { SetBoosterCount(BoosterType::Hammer, count); }
    int BoosterSharkCount() const { return Extra().shark; }
    void SetBoosterSharkCount(int count) { SetBoosterCount(BoosterType::Shark, count); }
    int BoosterSnakeCount() const { return Extra().snake; }
    void SetBoosterSnakeCount(int count) { SetBoosterCount(BoosterType::Snake, count); }
    int BoosterShuffleCount() const { return Extra().shuffle; }
    void SetBoosterShuffleCount(int count) { SetBoosterCount(BoosterType::Shuffle, count); }
    int BoosterLineDestroyerCount() const { return Extra().linedestroyer; }
    void SetBoosterLineDestroyerCount(int count) {
        SetBoosterCount(LevelStartBoosterType::LineDestroyer, count);
    }
    int BoosterBalloonCount() const { return Extra().balloon; }
    void SetBoosterBalloonCount(int count) { SetBoosterCount(LevelStartBoosterType::Balloon, count); }

    // Lives, which stay on the device. `PlayerController` brings them back over time.
    int Lives() const { return _localData.Lives; }
    /// Ignores a negative value, and stops at the capacity.
    void SetLives(int lives);
    int MaxLives() const { return HasExtraLives() ? IncreasedLivesValue : DefaultLivesValue; }
    void SetMaxLives(int maxLives);
    bool HasFullLives() const { return Lives() == MaxLives(); }
    bool HasExtraLives() const { return Extra().hasExtraLifes; }
    void RefillLives() { SetLives(MaxLives()); }
    void IncreaseMaxLives();
    /// Unlike any other gain, this leaves the life timer running.
    void AddLivesForWatchingAds();
    /// Starts the wait for the next life from now.
    void ProceedResetLivesTimer();
    int64_t GetLastTimeLifeAdded() const { return _globals.LastTimeLifeAdded(); }
    const std::string& TimeToNextLife() const { return _timeToNextLife; }
    void SetTimeToNextLife(const std::string& text);

    // Rewarded ads are rationed by the day. Asking starts a new day when one is due; whoever grants the
    // reward lowers the count in `Globals`.
    /// In the lives shop.
    bool IsRewardButtonAvailable();
    /// After a lost level.
    bool IsRewardLevelButtonAvailable();

    // Treasures already picked from each chest, so that a reward left half-way can be resumed.
    int TreasuresCollectedLevels() const { return _globals.TreasuresCollectedLevels(); }
    void SetTreasuresCollectedLevels(int count) { _globals.SetTreasuresCollectedLevels(count); }
    void ExecuteNextLevelsChallenge() { SetTreasuresCollectedLevels(0); }
    int TreasuresCollectedBuckets() const { return _globals.TreasuresCollectedBuckets(); }
    void SetTreasuresCollectedBuckets(int count) { _globals.SetTreasuresCollectedBuckets(count); }
    void ExecuteNextBucketsChallenge() { SetTreasuresCollectedBuckets(0); }

    // Challenges. The counters are advanced in place, followed by `SaveUser`; the id always indexes the
    // series.
    CurrentChallengeData& CurrentChallenge();
    void SetCurrentChallenge(const CurrentChallengeData& challenge);
    std::vector<ChallengeData>& Challenges();
    ChallengeData& RunningChallenge();
    /// Does nothing on the last challenge.
    void ExecuteNextChallenge();
    int TreasuresCollected() const { return _globals.TreasuresCollected(); }
    void SetTreasuresCollected(int count) { _globals.SetTreasuresCollected(count); }

    // The shop. The purchases controller fills in the prices.
    std::vector<IAPProduct>& IapProducts() { return _iapProducts; }
    SaleProductList& SaleProducts() { return _saleProducts; }
    SaleWindow& GetSaleWindow() { return _saleWindow; }
    GameCurrentSaleProduct GetGameCurrentSaleProduct() {
        return _saleWindow.Read(_saleProducts, AdsDisabled());
    }

    /// A push failed. Nothing is rolled back: the change goes with the next push.
    Event<const std::string&> UpdatePlayerError;
    Event<int> AvatarChanged;
    Event<const std::string&> NameChanged;
    Event<int> CurrentLevelChanged;
    Event<const LevelData&> LevelDataChanged;
    Event<int> BucketsChanged;
    Event<const Lockers&> LockersChanged;
    Event<int> CoinsChanged;
    Event<BoosterType, int> BoostersChanged;
    Event<LevelStartBoosterType, int> LevelStartBoostersChanged;
    Event<int> LivesChanged;
    Event<int> MaxLivesChanged;
    Event<> ResetLivesTimer;
    Event<const std::string&> TimeToNextLifeChanged;

private:
    UserData& User() { return _userInfo.user; }
    const UserData& User() const { return _userInfo.user; }
    ExtraData& Extra() { return User().extraData[0]; }
    const ExtraData& Extra() const { return User().extraData[0]; }

    /// These two return whether the value differed.
    template <class T>
    bool ChangeAndSave(T& field, const T& value) {
        if (field == value) {
            return false;
        }
        field = value;
        SaveUser();
        return true;
    }
    template <class T>
    bool ChangeAndPush(T& field, const T& value) {
        const bool changed = ChangeAndSave(field, value);
        if (changed) {
            PushUser();
        }
        return changed;
    }

    void Push(ProfilePush::ErrorCallback onError);
    LevelData* CountAttempt(int levelIndex);
    void PublishLevelData(LevelData record);
    void StoreLives(int lives);

    LocalData _localData;
    UserInfo _userInfo;
    Globals& _globals;
    ProfilePush* _networkController = nullptr;
    DailyBonusController& _dailyBonusController;
    ChallengeController* _challengeController = nullptr;
    LevelChestController _levelChestController{*this};
    BucketsChestController _bucketsChestController{*this};
    std::vector<IAPProduct> _iapProducts = MakeIapProducts();
    SaleProductList _saleProducts = MakeSaleProducts();
    SaleWindow _saleWindow;
    std::optional<std::vector<FriendData>> _friendsData;
    std::string _timeToNextLife;
};

}  // namespace glintfall
