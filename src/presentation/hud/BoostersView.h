// The bar of the four in-level boosters, with the player's stock of each.
#pragma once

#include <map>

#include "ecs/MetaTypes.h"
#include "presentation/hud/BoosterButton.h"

namespace glintfall {

class Player;

class BoostersView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// In a level that allows no boosters the bar is dimmed and takes no taps. Otherwise it leaves out those
    /// that the player has not unlocked.
    void Init(bool levelAllowsBoosters, Player& player);
    void disableOthers(BoosterType type);
    void enableAll();
    bool IsEnabled() const { return true; }

    Event<BoosterType> BoosterClicked;

private:
    std::map<BoosterType, BoosterButton*> _boosters;
    bool _levelAllowsBoosters = false;
};

}  // namespace glintfall
