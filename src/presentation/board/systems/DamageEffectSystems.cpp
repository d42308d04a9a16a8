/*
 * Starts the effects of damage under the board's debris node instead of the item's own, one kind
 * from the item's damage data and one from its visual.
 */
#include "presentation/board/systems/DamageEffectSystems.h"

#include <algorithm>

#include "presentation/board/effects/DestroyEffects.h"

namespace glintfall {

void AnimateDestructibleSystem::Update(GameEntity entity, Node& visual) {
    // A destroyer's stroke or burst takes this long to get there.
    constexpr float DestroyerDelay = 0.1f;
    const DamageAnimComponent& effect = entity.damageAnim();
    // With 2 and 0 listed, an item at health 1 plays nothing and keeps its flag.
    if (std::ranges::count(effect.healthValuesToTrigger, entity.health().value) == 0) {
        return;
    }
    const bool byDestroyer =
        entity.hasDestroyedBy() && entity.destroyedBy().destroyerType == DestroyerType::GameBoard;
    if (DestructibleViewAnimationBase::PlayAt(Board().DebrisParent(), effect.nameAsset,
                                              visual.LocalPosition(), byDestroyer ? DestroyerDelay : 0)) {
        // The flag also stays set when PlayAt returns false.
        entity.SetAnimateDestructible(false);
    }
}

void DebrisSystem::Update(GameEntity /*entity*/, Node& visual) {
    DestructibleViewAnimationBase::PlayDebrisOf(visual, Board().DebrisParent());
}

}  // namespace glintfall
