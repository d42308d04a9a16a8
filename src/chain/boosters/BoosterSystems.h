// The four in-level boosters, from the tap that aims one to its end.
#pragma once

#include "base/Callback.h"
#include "base/Random.h"
#include "ecs/Contexts.h"
#include "ecs/Feature.h"

namespace glintfall {

/// Takes one booster of that kind from the player's stock.
using SpendBooster = Callback<BoosterType>;

/// Whatever becomes of a booster that has started, it ends by calling the BoosterUsedListener registrations
/// and clearing its pressed flag, so the board is never left locked.
class BoosterSystems final : public Feature {
public:
    BoosterSystems(Contexts& contexts, Random& random, const SpendBooster& spend);
};

}  // namespace glintfall
