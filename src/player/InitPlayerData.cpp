/*
 * Loads or builds the local data and the profile, and moves an older profile forward step by step.
 * InitUserData goes through Load and then either NewProfile or, in this order, the repair of the
 * challenges, the booster migration and the chest migration. Marks in the store tell which
 * migrations are done. NewProfile writes those marks at once, although the profile itself is left
 * for the caller to save. UpdateExtraData works on a profile that is already loaded.
 */
#include "player/InitPlayerData.h"

#include <algorithm>
#include <optional>

#include "base/Log.h"
#include "player/Player.h"

namespace glintfall::InitPlayerData {
namespace {

constexpr int StartCoins = 200;
constexpr int StartBoosters = 5;
constexpr int StartOlderBoosters = 3;

constexpr std::string_view BoosterVersionKey = "boosterVersion";
// Raising this number makes MigrateBoosters run once more for each stored profile, which sets the
// stocks anew.
constexpr int BoosterVersion = 4;
constexpr std::string_view ChallengesVersionKey = "challengesVersion";
constexpr int ChallengesVersion = 3;

/// The session token has a key of its own and is left alone, so that the server's copy can come back.
template <class Stored>
std::optional<Stored> Load(SettingsStore& store, std::string_view key) {
    std::string text = store.GetString(key);
    // An empty text means there is no record, so nothing is logged or set aside.
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        return Stored::CreateFromJson(text);
    } catch (const JsonError& error) {
        const std::string aside = std::string(key) + ".damaged";
        Log::Warning("A stored record is damaged; it is kept as \"{}\" and replaced: {}", aside,
                     error.what());
        // The copy is written before the key is deleted, so the text is under at least one of the
        // two keys throughout. An earlier damaged copy is overwritten.
        store.SetString(aside, std::move(text));
        store.DeleteKey(key);
        return std::nullopt;
    }
}

// Sets the six stocks and does not add to them: 9 sharks become 5.
void GiveStartBoosters(ExtraData& extra) {
    extra.snake = extra.shark = extra.hammer = extra.shuffle = StartBoosters;
    extra.linedestroyer = extra.balloon = StartBoosters;
}

// Both chests start inactive. The level chest is counted from the given level, so a player far
// into the campaign does not find its goal already behind.
void StartChests(SettingsStore& store, int currentLevel) {
    store.SetInt(BucketsChestController::NextChestKey, BucketsChestController::BucketsPerChest);
    store.SetInt(LevelChestController::NextChestKey, LevelChestController::ChestLevelAfter(currentLevel));
    store.SetInt(BucketsChestController::CurrentBucketsKey, 0);
    store.SetInt(BucketsChestController::ActiveKey, 0);
    store.SetInt(LevelChestController::ActiveKey, 0);
}

UserInfo NewProfile(Globals& globals) {
    UserInfo userInfo{.user = {.coins = StartCoins,
                               .currentLevel = 1,
                               .extraData = InitExtraData(globals),
                               .levelData = InitLevelData(),
                               .userUpdatedAt = globals.GetClock().Now().ToIso()}};
    // Marks the boosters as up to date. Otherwise the next start would take the new profile for an
    // old one and reset its stocks.
    globals.Store().SetInt(BoosterVersionKey, BoosterVersion);
    StartChests(globals.Store(), userInfo.user.currentLevel);
    return userInfo;
}

void MigrateBoosters(UserInfo& userInfo, Globals& globals) {
    // Any number other than the current version leads to the migration, including the one read for
    // an absent key.
    if (globals.Store().GetInt(BoosterVersionKey) == BoosterVersion) {
        return;
    }
    ExtraData& extra = userInfo.user.extraData[0];
    GiveStartBoosters(extra);
    // Saved before the version is written: if the game stops between the two, the step is repeated
    // and not skipped.
    userInfo.SaveToString(globals);
    globals.Store().SetInt(BoosterVersionKey, BoosterVersion);

    // The older stocks are carried over after the save, and reach the store with the next one.
    extra.snake = std::max(extra.snake, extra.handpaint);
    // Takes the larger of the two and not their sum: with 5 in stock, 8 older ones give 8 and 3
    // older ones leave 5.
    extra.shark = std::max(extra.shark, extra.rainbow);
    extra.hammer = std::max(extra.hammer, extra.scraper);
}

void MigrateChests(const UserInfo& userInfo, SettingsStore& store) {
    constexpr int BeforeChests = -1;
    // The fallback of -1 tells an absent key from a stored goal. StartChests writes this key, so
    // the step runs once.
    if (store.GetInt(BucketsChestController::NextChestKey, BeforeChests) == BeforeChests) {
        StartChests(store, userInfo.user.currentLevel);
    }
}

}  // namespace

LocalData InitLocalData(Globals& globals, std::string_view deviceId) {
    if (auto stored = Load<LocalData>(globals.Store(), Globals::LocalDataKey)) {
        stored->Lives = std::max(stored->Lives, 0);  // below that, no life would ever come back
        return *std::move(stored);
    }
    LocalData localData{.Lives = Player::DefaultLivesValue,
                        .MusicOn = true,
                        .SoundOn = true,
                        .AnalyticUserId = std::string(deviceId) + "_"};
    // One entry for each sale product. This happens for a new record only; a stored one keeps the
    // list it was saved with.
    for (const SaleProduct& pack : MakeSaleProducts()) {
        localData.SaleItems.push_back(
            {.Booster = pack.boosters, .Coins = pack.coins, .ProductId = pack.productId});
    }
    return localData;
}

UserInfo InitUserData(Globals& globals) {
    auto userInfo = Load<UserInfo>(globals.Store(), Globals::UserInfoKey);
    if (!userInfo) {
        return NewProfile(globals);
    }
    // Comes before MigrateBoosters, so that the save made there already contains the repaired
    // challenges.
    userInfo->user.extraData[0].RepairChallenges();
    MigrateBoosters(*userInfo, globals);
    MigrateChests(*userInfo, globals.Store());
    return *std::move(userInfo);
}

// Besides returning the values it writes the challenges version and flushes the store, so it is
// not a plain factory.
std::array<ExtraData, 1> InitExtraData(Globals& globals) {
    ExtraData extra{.challenges = StartChallenges(), .currentChallenge = CurrentChallengeData()};
    extra.OpenAllLockers();
    GiveStartBoosters(extra);
    extra.scraper = extra.handpaint = extra.rainbow = StartOlderBoosters;
    globals.Store().SetInt(ChallengesVersionKey, ChallengesVersion);
    globals.Store().Flush();
    return {std::move(extra)};
}

// Starts with level 1 at position 0, the layout Player relies on when it finds a level's record by
// position.
std::vector<LevelData> InitLevelData() {
    return {{.level = 1}};
}

// The reference points into `userInfo` and is valid as long as that record and its challenges are.
const std::vector<ChallengeData>& UpdateExtraData(UserInfo& userInfo) {
    ExtraData& extra = userInfo.user.extraData[0];
    // Has to come first, because the loop below dereferences the current challenge.
    extra.RepairChallenges();
    const std::vector<ChallengeData> start = StartChallenges();
    // Bounded by the shorter series. With challenge 2 running and ten rows in both, rows 3 to 9
    // are replaced, while finished rows and the running one keep their state.
    const size_t rows = std::min(start.size(), extra.challenges.size());
    for (size_t row = extra.currentChallenge->currentChallengeId + 1; row < rows; ++row) {
        extra.challenges[row] = start[row];
    }
    return extra.challenges;
}

}  // namespace glintfall::InitPlayerData
