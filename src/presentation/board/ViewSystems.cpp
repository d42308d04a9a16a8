/*
 * Builds the board's view systems and stores them in four slots, with the five that manage a
 * view's life grouped in one feature.
 */
#include "presentation/board/ViewSystems.h"

#include "presentation/board/systems/ConnectionDropViewSystem.h"
#include "presentation/board/systems/DamageEffectSystems.h"
#include "presentation/board/systems/ItemViewSystems.h"
#include "presentation/board/systems/ViewLifecycleSystems.h"

namespace glintfall {

void AddViewSystems(SystemSlots& slots, Contexts& contexts) {
    auto lifecycle = std::make_unique<Feature>();
    // Added in the order of a view's life: old views go before new ones come, and a view must
    // exist before it gets a parent and a position.
    lifecycle->Add<DebrisSystem>(contexts);
    lifecycle->Add<RemoveViewSystem>(contexts);
    lifecycle->Add<AddViewSystem>(contexts);
    lifecycle->Add<SetViewParentSystem>(contexts);
    lifecycle->Add<SetViewPositionSystem>(contexts);

    slots.connectionView = std::make_unique<ConnectionDropViewSystem>(contexts);
    slots.damageEffects = std::make_unique<AnimateDestructibleSystem>(contexts);
    slots.viewLifecycle = std::move(lifecycle);
    slots.itemViews = std::make_unique<ItemViewSystems>(contexts);
}

}  // namespace glintfall
