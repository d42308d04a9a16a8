/*
 * Picks what a booster can strike and, once its effect has played, applies the strike.
 * GetBoosterTargets runs before the effect and ResolveBooster after it, so the second first
 * discards targets that have gone in between. Struck destroyers then fire and widen the list.
 * Drops in the final list are marked for destruction here, while obstacles go to DamageResolution
 * as hit by a destroyer.
 */
#include "chain/boosters/BoosterResolution.h"

#include "board/GameBoardLogic.h"
#include "chain/Chain.h"
#include "chain/damage/DamageResolution.h"
#include "chain/damage/Sweeps.h"

namespace glintfall {
namespace {

using GameBoardLogic::FindLive;
using enum FieldContentType;

/// The order matters: the last struck drop is the one that line destroyers fire through.
constexpr FieldContentType TargetTypes[] = {BearTrap,
                                            BigPot,
                                            Box,
                                            BoxColor,
                                            Butterfly,
                                            Cage,
                                            ColorDrop,
                                            Eddings,
                                            EddingsContent,
                                            Fish,
                                            Flag,
                                            Glue,
                                            Grapes,
                                            Gun,
                                            Leaf,
                                            LeafColor,
                                            LineDestroyerH,
                                            LineDestroyerV,
                                            MetalBox,
                                            NeighbourDestroyer,
                                            Nest,
                                            Oil,
                                            Pot,
                                            RingBox};

constexpr float SnakeFirstEggDelay = 0.1F;

/// An earlier booster's destruction and refill may have gone on while this one's effect played.
bool IsOutOfReach(GameEntity entity) {
    // Anything already marked DestroyedBy counts as gone, so a drop waiting for its removal is not
    // struck a second time.
    return !entity.hasPosition() || entity.isDestroyed() || entity.hasDestroyedBy();
}

/// Glue is struck only on a drop, and a cage takes the hit for the obstacle in it.
bool IsExposed(const GameContext& game, GameEntity obstacle) {
    const IntVector2 cell = obstacle.position().value;
    switch (obstacle.fieldContent().type) {
        case Glue:
            return FindLive(game, cell, [](GameEntity each) { return each.hasSelectable(); }).IsEnabled();
        case Cage: return true;
        // Without a cage in the same cell the obstacle is open to the hit. With one, only the cage
        // enters the strike.
        default: return !FindLive(game, cell, Cage);
    }
}

/// Fires the destroyers among `struck`, and adds to it what they reach.
void FireStruckDestroyers(GameContext& game, std::vector<GameEntity>& struck) {
    // The struck drops play the part of a chain, in the order of the target list. The list itself
    // grows only after this loop has ended.
    std::vector<GameEntity> drops;
    for (GameEntity target : struck) {
        if (target.hasSelectable()) {
            // The size before the push is the drop's index, so the orders run 0, 1, 2 as in a
            // chain picked by hand.
            target.ReplaceSelected(static_cast<int>(drops.size()));
            drops.push_back(target);
        }
    }
    FireDestroyers(game, drops, CrossWidth::Single);
    if (game.hasPositionsToDestroy()) {
        for (IntVector2 cell : game.positionsToDestroy().positions) {
            // Swept cells pass the same type and reach checks as aimed ones. The sweep also covers
            // cells that were struck already, hence AppendOnce. Destroyers found here need no
            // second round, because the sweep has set them off itself.
            for (GameEntity target : GetBoosterTargets(game, {cell})) {
                AppendOnce(struck, target);
            }
        }
    }
    RemovePositionsToDestroy(game);
}

}  // namespace

std::vector<GameEntity> GetBoosterTargets(const GameContext& game, const std::vector<IntVector2>& cells) {
    std::vector<GameEntity> targets;
    for (IntVector2 cell : cells) {
        for (GameEntity entity : game.GetEntitiesWithPosition(cell)) {
            if (entity.hasFieldContent() && !IsOutOfReach(entity) &&
                std::ranges::count(TargetTypes, entity.fieldContent().type) > 0) {
                targets.push_back(entity);
            }
        }
    }
    // The position in TargetTypes is the rank, so a Box (index 2) comes before a ColorDrop (index
    // 6). Equal kinds follow their creation order.
    std::ranges::sort(targets, {}, [](GameEntity target) {
        return std::pair(std::ranges::find(TargetTypes, target.fieldContent().type), target.CreationIndex());
    });
    return targets;
}

StrikeOutcome ResolveBooster(Contexts& contexts, Random& random, BoosterType booster,
                             std::vector<GameEntity> targets) {
    std::erase_if(targets, IsOutOfReach);
    // Counted after the lost targets are erased but before destroyers add theirs: with 3 targets
    // left and 5 more swept, a hit leaf still logs the move 3 times.
    Strike strike{.logEntriesPerLeaf = static_cast<int>(targets.size())};
    FireStruckDestroyers(contexts.game, targets);

    bool destroyedDrops = false;
    for (GameEntity target : targets) {
        if (target.hasSelectable()) {
            target.AddDestroyedBy(DestroyerType::GameBoard);
            destroyedDrops = true;
        } else if (IsExposed(contexts.game, target)) {
            strike.destructiblesToDestroyByDestroyer.push_back(target);
        }
    }
    strike.removesAtOnce = !destroyedDrops;
    strike.removesEddingsAtOnce = !destroyedDrops && booster == BoosterType::Hammer;
    strike.firstEggDelay = booster == BoosterType::Snake ? SnakeFirstEggDelay : Stagger::UsualFirstDelay;

    // The chain colour stays Undefined. Coloured obstacles take the hit all the same, because they
    // are listed as struck by a destroyer.
    StrikeOutcome outcome = DamageResolution::Resolve(contexts, random, std::move(strike));
    // Resolve sees only the obstacles, so the drops are added to its outcome here. The caller
    // relies on this to decide whether the booster is spent and whether a struck fish needs its
    // own look at the goals.
    outcome.struckSomething |= destroyedDrops;
    outcome.destructibleDestroyed |= destroyedDrops;
    return outcome;
}

}  // namespace glintfall
