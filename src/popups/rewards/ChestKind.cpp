/*
 * Describes the two chests as tables of functions, so that ChestPopup and ChestRewardPopup run the
 * same code for both. The entries of one table must belong to the same chest, or picks would be
 * counted on one and the restart made on the other.
 */
#include "popups/rewards/ChestKind.h"

#include "base/Text.h"
#include "base/Translator.h"
#include "player/Player.h"
#include "ui/LevelMap.h"

namespace glintfall {

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// ChestKind.
const ChestKind ChestKind::Level = {
    .nodePrefix = "levelChest",
    .controller = [](Player& player) -> ChestController& { return player.GetLevelChestController(); },
    .howToFill =
        [](Player& player, const Translator& terms) {
            // The number in this text comes from the level chest's controller, so it needs the
            // player.
            return FormatText(terms.Get("level_info_collect_more"),
                              player.GetLevelChestController().getNexLevelChestNumber());
        },
    .picked = &Player::TreasuresCollectedLevels,
    .setPicked = &Player::SetTreasuresCollectedLevels,
    .startOver = &Player::ExecuteNextLevelsChallenge,
    .refresh = &LevelMap::OnLevelChestValueChanged,
};

// Its text has no number to fill in, so howToFill ignores the player.
const ChestKind ChestKind::Buckets = {
    .nodePrefix = "bucketsChest",
    .controller = [](Player& player) -> ChestController& { return player.GetBucketsChestController(); },
    .howToFill = [](Player&, const Translator& terms) { return terms.Get("buckets_info_collect_more"); },
    .picked = &Player::TreasuresCollectedBuckets,
    .setPicked = &Player::SetTreasuresCollectedBuckets,
    .startOver = &Player::ExecuteNextBucketsChallenge,
    .refresh = &LevelMap::OnBucketsChestValueChanged,
};

}  // namespace glintfall
