/*
 * Runs the treasure pick against whichever chest _kind describes, reaching the player through its
 * member pointers.
 */
#include "popups/rewards/ChestRewardPopup.h"

#include "player/Player.h"

namespace glintfall {

int ChestRewardPopup::Picked() const {
    return (_player.*_kind.picked)();
}

void ChestRewardPopup::SetPicked(int count) {
    (_player.*_kind.setPicked)(count);
}

Reward ChestRewardPopup::DrawReward() {
    // The draw depends on the picks made so far and on the current level.
    return DrawChestTreasure(_random, Picked(), _player.CurrentLevel());
}

void ChestRewardPopup::Collect() {
    // The controller learns of the collection before startOver begins the next round.
    _kind.controller(_player).chestCollected();
    (_player.*_kind.startOver)();
}

}  // namespace glintfall
