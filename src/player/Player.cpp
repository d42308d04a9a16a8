/*
 * Changes the player's records, stores them and tells the rest of the game. Setters of single
 * values hand the field and the new value to ChangeAndSave or ChangeAndPush, and raise their event
 * only if that returns true. Level records take another path: CountAttempt finds or adds the
 * record, the caller fills it in, and PublishLevelData totals the buckets, saves and raises the
 * event. Sums are saturated, so large rewards cannot wrap around.
 */
#include "player/Player.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "player/Saturate.h"

namespace glintfall {
namespace {

// Locker number n is at index n - 1, so the order must follow the numbers. GetLockersData returns
// the states in this same order.
constexpr std::array<bool ExtraData::*, Player::LockerCount> LockerFields = {
    &ExtraData::locker1, &ExtraData::locker2, &ExtraData::locker3, &ExtraData::locker4,
    &ExtraData::locker5, &ExtraData::locker6, &ExtraData::locker7, &ExtraData::locker8};

using Stock = int ExtraData::*;

// A pointer to the member lets reading and writing share one mapping. A type without a stock gives
// null, which reads as a count of 0 and makes setting do nothing.
Stock StockOf(BoosterType type) {
    switch (type) {
        case BoosterType::Hammer: return &ExtraData::hammer;
        case BoosterType::Shark: return &ExtraData::shark;
        case BoosterType::Snake: return &ExtraData::snake;
        case BoosterType::Shuffle: return &ExtraData::shuffle;
        default: return nullptr;
    }
}

Stock StockOf(LevelStartBoosterType type) {
    switch (type) {
        case LevelStartBoosterType::LineDestroyer: return &ExtraData::linedestroyer;
        case LevelStartBoosterType::Balloon: return &ExtraData::balloon;
        default: return nullptr;
    }
}

// Keeps the result between 0 and the largest int: 3 in stock and an amount of -5 give 0.
int AddToStock(int stock, int amount) {
    return std::max(0, SaturatingAdd(stock, amount));
}

}  // namespace

Player::Player(LocalData localData, UserInfo userInfo, DailyBonusController& dailyBonusController,
               Globals& globals, Random& random)
    : _localData(std::move(localData)),
      _userInfo(std::move(userInfo)),
      _globals(globals),
      _dailyBonusController(dailyBonusController),
      _saleWindow(globals, random) {}

void Player::SaveData() {
    _localData.SaveToString(_globals);
    SaveUser();
}

void Player::SaveUser() {
    _userInfo.SaveToString(_globals);
}

void Player::PushUser() {
    Push({*this, [this](const std::string& error) { OnUpdatePlayerError(error); }});
}

// Without a network controller nothing is sent and `onError` is not called. The whole profile is
// passed on, not just the changed field.
void Player::Push(ProfilePush::ErrorCallback onError) {
    if (_networkController) {
        _networkController->UpdateUserInfo(_userInfo, {}, std::move(onError));
    }
}

void Player::SetAvatar(int avatar) {
    if (ChangeAndPush(User().avatar, avatar)) {
        AvatarChanged.Raise(avatar);
    }
}

void Player::SetName(const std::string& name) {
    if (ChangeAndPush(User().username, name)) {
        // Handlers get what Name() returns, which need not be the text passed in.
        NameChanged.Raise(Name());
    }
}

// False for everyone as long as there is no friends list.
bool Player::IsFriend(int userId) const {
    return _friendsData && std::ranges::find(*_friendsData, userId, &FriendData::id) != _friendsData->end();
}

void Player::SetCurrentLevel(int level) {
    if (ChangeAndSave(User().currentLevel, level)) {
        CurrentLevelChanged.Raise(level);
    }
}

// Searches by level number. A level without a record gives a blank copy, which is not added to the
// records.
LevelData Player::LevelDataOf(int level) const {
    const auto record = std::ranges::find(LevelDatas(), level, &LevelData::level);
    return record != LevelDatas().end() ? *record : LevelData{.level = level};
}

void Player::UpdateLevelDataAttempt(int levelIndex) {
    if (const LevelData* record = CountAttempt(levelIndex)) {
        PublishLevelData(*record);
    }
}

// Counts an attempt itself, so calling UpdateLevelDataAttempt for the same game as well would
// count two. The points and buckets are overwritten even if they were higher before.
void Player::UpdateLevelData(int levelIndex, int maxPoints, int buckets) {
    if (LevelData* record = CountAttempt(levelIndex)) {
        record->maxPoints = maxPoints;
        record->buckets = buckets;
        PublishLevelData(*record);
    }
}

// Corrects an existing result without counting an attempt. A level without a record is left
// without one.
void Player::AmendLevelData(int levelIndex, int maxPoints, int buckets) {
    std::vector<LevelData>& records = User().levelData;
    if (const auto record = std::ranges::find(records, levelIndex, &LevelData::level);
        record != records.end()) {
        record->maxPoints = maxPoints;
        record->buckets = buckets;
        PublishLevelData(*record);
    }
}

/// A level beyond the records gets the next free place, however far beyond it is.
LevelData* Player::CountAttempt(int levelIndex) {
    // Level 0 would lead to index -1 below.
    if (levelIndex < 1) {
        Log::Error("There is no level {} to record", levelIndex);
        return nullptr;
    }
    std::vector<LevelData>& records = User().levelData;
    // Records are found by position: with five of them, level 5 is at index 4 and level 6 is
    // appended.
    LevelData& record = std::ssize(records) < levelIndex
                            ? records.emplace_back(LevelData{.level = levelIndex})
                            : records[levelIndex - 1];
    record.attempt = SaturatingAdd(record.attempt, 1);
    // Points into the vector, so it must be used before another record is added.
    return &record;
}

/// By value, because a handler may add records.
void Player::PublishLevelData(LevelData record) {
    // Totalled before the event, so that handlers of LevelDataChanged already see the matching
    // sum. BucketsChanged therefore comes first if the sum differs.
    RecalculatePlayerBuckets(LevelDatas());
    // Needed even when the total is unchanged, because the attempts or points may have changed.
    SaveUser();
    LevelDataChanged.Raise(record);
}

// Raises no LevelDataChanged; listeners hear of it only through BucketsChanged, if the total
// differs.
void Player::ReplaceLevelDatas(std::vector<LevelData> levelDatas) {
    User().levelData = std::move(levelDatas);
    RecalculatePlayerBuckets(LevelDatas());
    SaveUser();
    // The empty callback means that a failed push is not reported to OnUpdatePlayerError, unlike
    // one made by PushUser.
    Push({});
}

void Player::RecalculatePlayerBuckets(const std::vector<LevelData>& levels) {
    int total = 0;
    for (const LevelData& level : levels) {
        total = SaturatingAdd(total, level.buckets);
    }
    if (ChangeAndSave(Extra().buckets, total)) {
        BucketsChanged.Raise(total);
    }
}

Player::Lockers Player::GetLockersData() const {
    Lockers lockers{};
    std::ranges::transform(LockerFields, lockers.begin(), [this](auto field) { return Extra().*field; });
    return lockers;
}

void Player::SetLocker(int number, bool open) {
    // Locker 1 cannot be changed here, and numbers outside 2 to LockerCount are ignored. Number 3
    // reaches LockerFields[2], which is `locker3`.
    if (number > 1 && number <= LockerCount && ChangeAndPush(Extra().*LockerFields[number - 1], open)) {
        LockersChanged.Raise(GetLockersData());
    }
}

void Player::SetCoins(int coins) {
    // A negative amount is refused and not raised to 0, so the old balance stays.
    if (coins >= 0 && ChangeAndPush(User().coins, coins)) {
        CoinsChanged.Raise(coins);
    }
}

// Taking away more than there is has no effect: 100 coins and an amount of -150 give -50, which
// SetCoins refuses. For spending, use PurchasedGoodsSuccessfully, which reports the outcome.
void Player::AddCoins(int amount) {
    SetCoins(SaturatingAdd(Coins(), amount));
}

bool Player::PurchasedGoodsSuccessfully(int price) {
    if (Coins() < price) {
        return false;
    }
    // Subtracted in 64 bits, because a negative price could push the result past an int. A price
    // equal to the balance leaves 0.
    SetCoins(Saturate(int64_t{Coins()} - price));
    return true;
}

int Player::BoosterCount(BoosterType type) const {
    const Stock stock = StockOf(type);
    return stock ? Extra().*stock : 0;
}

int Player::BoosterCount(LevelStartBoosterType type) const {
    const Stock stock = StockOf(type);
    return stock ? Extra().*stock : 0;
}

// Stores the count as given; the lower limit of 0 is applied in AddBoosters.
void Player::SetBoosterCount(BoosterType type, int count) {
    if (const Stock stock = StockOf(type); stock && ChangeAndPush(Extra().*stock, count)) {
        BoostersChanged.Raise(type, count);
    }
}

void Player::SetBoosterCount(LevelStartBoosterType type, int count) {
    if (const Stock stock = StockOf(type); stock && ChangeAndPush(Extra().*stock, count)) {
        LevelStartBoostersChanged.Raise(type, count);
    }
}

// For a type without a stock the count reads as 0 and the setter drops the sum, so nothing
// happens.
void Player::AddBoosters(BoosterType type, int amount) {
    SetBoosterCount(type, AddToStock(BoosterCount(type), amount));
}

void Player::AddBoosters(LevelStartBoosterType type, int amount) {
    SetBoosterCount(type, AddToStock(BoosterCount(type), amount));
}

// Repairs before dereferencing, at every call. The reference leads into the live profile, and
// changes made through it are not saved until SaveUser runs.
CurrentChallengeData& Player::CurrentChallenge() {
    Extra().RepairChallenges();
    return *Extra().currentChallenge;
}

// Saves and pushes without comparing, so passing an equal challenge still causes both. No event is
// raised.
void Player::SetCurrentChallenge(const CurrentChallengeData& challenge) {
    Extra().currentChallenge = challenge;
    SaveUser();
    PushUser();
}

std::vector<ChallengeData>& Player::Challenges() {
    Extra().RepairChallenges();
    return Extra().challenges;
}

ChallengeData& Player::RunningChallenge() {
    // The id doubles as the index into the challenges. Going through CurrentChallenge has the data
    // repaired before the id is read.
    const int id = CurrentChallenge().currentChallengeId;
    return Extra().challenges[id];
}

void Player::ExecuteNextChallenge() {
    const int nextId = CurrentChallenge().currentChallengeId + 1;
    // After the last challenge nothing changes: with ten of them and id 9 running, 10 is not below
    // 10, so the last one stays current and keeps its treasures.
    if (nextId < std::ssize(Challenges())) {
        // Reset before the next challenge is set, so that treasures from the finished one do not
        // count towards it.
        SetTreasuresCollected(0);
        SetCurrentChallenge({.currentChallengeId = nextId});
    }
}

}  // namespace glintfall
