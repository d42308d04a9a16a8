/*
 * Swaps random colour drops of the board for boosters, first those the player chose, or by the
 * length of a win streak. Both functions query the board again for each piece, so a draw sees what
 * the one before it changed. When no colour drop is left, the piece is skipped without an error.
 */
#include "presentation/level/StartPlacement.h"

#include <algorithm>

#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "player/Player.h"

namespace glintfall::StartPlacement {
namespace {

/// No entity if the board has no colour drop.
GameEntity PickColorDrop(const GameContext& game, Random& random) {
    std::vector<GameEntity> drops = game.GetEntitiesWithFieldContent(FieldContentType::ColorDrop);
    std::erase_if(drops, [](GameEntity drop) { return drop.isDestroyed() || !drop.hasPosition(); });
    return drops.empty() ? GameEntity() : random.Pick(drops);
}

}  // namespace

void PlaceBoosters(GameContext& game, Random& random, Player& player, LevelStartBoosterType boosters) {
    using enum LevelStartBoosterType;
    // Both matches neither booster, so its own test keeps the two rounds from being skipped. With
    // Balloon alone, the LineDestroyer round is skipped.
    for (const LevelStartBoosterType booster : {Balloon, LineDestroyer}) {
        if (boosters != booster && boosters != Both) {
            continue;
        }
        if (const GameEntity drop = PickColorDrop(game, random)) {
            const FieldContentType type = booster == Balloon ? FieldContentType::NeighbourDestroyer
                                                             : ContextExtensions::RandomLineDestroyer(random);
            ContextExtensions::ReplaceSelectable(game, drop, type);
            player.AddBoosters(booster, -1);
        }
    }
}

void PlaceStreakReward(GameContext& game, Random& random, int levelsWonInRow) {
    constexpr FieldContentType Rewards[] = {FieldContentType::NeighbourDestroyer,
                                            FieldContentType::LineDestroyerH,
                                            FieldContentType::LineDestroyerV};
    // A streak of 2 places the first two rewards; from 3 on the array's size caps the count, and 0
    // places none.
    for (int index = 0; index < std::min<int>(levelsWonInRow, std::size(Rewards)); ++index) {
        if (const GameEntity drop = PickColorDrop(game, random)) {
            ContextExtensions::ReplaceSelectable(game, drop, Rewards[index]);
        }
    }
}

}  // namespace glintfall::StartPlacement
