/*
 * Fills the slots with the input and booster systems, lets the view systems add theirs, and only
 * then moves the slots into the LevelSystems it returns.
 */
#include "app/CreateSystems.h"

#include "app/AppServices.h"
#include "chain/boosters/BoosterSystems.h"
#include "chain/input/InputSystems.h"
#include "presentation/board/ViewSystems.h"

namespace glintfall {

LevelSystems CreateSystems(Contexts& contexts, AppServices& app) {
    Player& player = app.player;
    // A booster is spent by adding -1 of its type to the player's.
    const SpendBooster spend{player, [&player](BoosterType type) { player.AddBoosters(type, -1); }};
    SystemSlots slots = {.input = std::make_unique<InputSystems>(contexts, app.random),
                         .boosters = std::make_unique<BoosterSystems>(contexts, app.random, spend)};
    AddViewSystems(slots, contexts);
    return {contexts, app.random, app.clock, app.resources, std::move(slots)};
}

}  // namespace glintfall
