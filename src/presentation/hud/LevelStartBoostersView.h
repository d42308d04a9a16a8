// Lets the player mark a line destroyer and a balloon to take into a level. Marking spends nothing.
#pragma once

#include "ecs/MetaTypes.h"
#include "presentation/hud/BoosterButton.h"

namespace glintfall {

class Player;

class LevelStartBoostersView final : public Behaviour {
public:
    LevelStartBoostersView(Node& node, Player& player);

    /// Until then the two take no taps.
    void Enable();
    LevelStartBoosterType Choice() const;
    bool IsEnabled() const { return true; }

    /// The player asked for a booster of which there are none left.
    Event<LevelStartBoosterType> OutOfStock;

private:
    BoosterButton& ButtonOf(LevelStartBoosterType type) const;
    void OnBoosterClick(LevelStartBoosterType type);

    Player& _player;
    BoosterButton& _lineDestroyer = Bind("LineDestroyer").Attach<BoosterButton>();
    BoosterButton& _balloon = Bind("Balloon").Attach<BoosterButton>();
};

}  // namespace glintfall
