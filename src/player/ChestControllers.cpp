/*
 * Keeps two reward chests as integers in the settings store, each with a flag that is 1 while the
 * chest is active. One chest activates when the player's level equals a stored number, the other
 * when a count of buckets reaches its limit. An active chest does not activate again until
 * chestCollected clears the flag and sets up the next round.
 */
#include "player/ChestControllers.h"

#include "player/Player.h"
#include "player/Saturate.h"

namespace glintfall {

void ChestController::activateChest() {
    _store.SetInt(_activeKey, 1);
}

bool ChestController::chestIsActive() const {
    return _store.GetInt(_activeKey) == 1;
}

void ChestController::chestCollected() {
    _store.SetInt(_activeKey, 0);
}

int LevelChestController::ChestLevelAfter(int level) {
    constexpr int LevelsPerChest = 10;
    // Level 37 gives 40, and 40 itself gives 50. Near the largest int the sum saturates and does
    // not overflow.
    return SaturatingAdd(level - level % LevelsPerChest, LevelsPerChest);
}

LevelChestController::LevelChestController(const Player& player)
    : ChestController(player.GetGlobals().Store(), ActiveKey), _player(player) {}

void LevelChestController::setNextLevelChest() {
    _store.SetInt(NextChestKey, ChestLevelAfter(_player.CurrentLevel()));
}

int LevelChestController::getNexLevelChestNumber() const {
    return _store.GetInt(NextChestKey);
}

bool LevelChestController::isCurrentLevelChestCompleted() {
    if (chestIsActive() || _player.CurrentLevel() != getNexLevelChestNumber()) {
        return false;
    }
    activateChest();
    return true;
}

void LevelChestController::chestCollected() {
    ChestController::chestCollected();
    // Moves the target past the current level. A chest collected at level 20 or 23 waits for 30,
    // so the level that opened it cannot open it again.
    setNextLevelChest();
}

BucketsChestController::BucketsChestController(const Player& player)
    : ChestController(player.GetGlobals().Store(), ActiveKey) {}

int BucketsChestController::getNextBucketsChestNumber() const {
    return _store.GetInt(NextChestKey);
}

int BucketsChestController::getCurrentBuckets() const {
    return _store.GetInt(CurrentBucketsKey);
}

bool BucketsChestController::addBuckets(int value) {
    if (chestIsActive()) {
        return false;
    }
    _store.SetInt(CurrentBucketsKey, SaturatingAdd(getCurrentBuckets(), value));
    if (getCurrentBuckets() < BucketsPerChest) {
        return false;
    }
    activateChest();
    return true;
}

void BucketsChestController::chestCollected() {
    ChestController::chestCollected();
    // The surplus is not carried over: 18 buckets and 5 more make 23, which opens the chest, and
    // the next count starts at 0.
    _store.SetInt(CurrentBucketsKey, 0);
}

}  // namespace glintfall
