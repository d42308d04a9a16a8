/*
 * Ties a player to its controllers on settings held in memory, and leads it through one fixed
 * round of play. The constructor makes the links that the members cannot make while they are being
 * built. `Play` then mixes queries with changes and saves at the end, so that the outcome can be
 * read from `store`.
 */
#include "fuzz/Device.h"

#include "player/LocalizedTerms.h"

namespace glintfall {
namespace {

const Translator& Terms() {
    // Loaded once and shared by all devices. The terms are built from the resources, so these must
    // come first.
    static const Resources resources;
    static const LocalizedTerms terms(resources);
    return terms;
}

}  // namespace

SettingsStore::Value MemorySettings::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? Value() : found->second;
}

Device::Device(MemorySettings settings)
    : store(std::move(settings)), dailyBonus(scheduler, Terms()), lifeTicker(scheduler, Terms()) {
    // `dailyBonus` is built before the player, whose constructor takes it, so the link back has to
    // wait until here.
    dailyBonus.Init(player);
    lifeTicker.Init(player);
    player.SetChallengeController(&challenges);
}

void Device::RunFrame(double seconds) {
    // The clock moves first, so that the scheduler's update already sees the new time.
    clock.Advance(seconds);
    scheduler.Update();
    scheduler.EndFrame();
}

void Device::Play() {
    lifeTicker.StartLifeTicks();
    RunFrame(1);
    dailyBonus.GetTimeTextToNextBonus();
    if (dailyBonus.IsDailyBonusAvailable()) {
        dailyBonus.SetBonusCollectedTime();
    }
    player.GetGameCurrentSaleProduct();
    player.IsRewardButtonAvailable();
    player.IsRewardLevelButtonAvailable();
    player.GetLockersData();

    player.SetLives(player.Lives() - 1);
    player.PurchasedGoodsSuccessfully(10);
    player.AddCoins(20);
    player.AddBoosters(BoosterType::Hammer, -1);
    player.UpdateLevelData(player.CurrentLevel(), 1000, 3);
    player.RecalculatePlayerBuckets(player.LevelDatas());
    player.GetBucketsChestController().addBuckets(3);
    if (player.GetLevelChestController().isCurrentLevelChestCompleted()) {
        player.GetLevelChestController().chestCollected();
    }
    challenges.GetChallengeProgress();
    challenges.CheckForChallengeCompletion();
    player.ExecuteNextChallenge();
    RunFrame(1);
    player.SaveData();
}

}  // namespace glintfall
