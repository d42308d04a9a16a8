// The map's two chests: how far each has come, or that it can be opened.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

class Player;

class MapChests final : public Behaviour {
public:
    struct Chest {
        void Show(bool ready, std::string_view progress, std::string_view openText) const;
        /// They stay off until the chest is next refreshed.
        void StopParticles() const { particles.SetActive(false); }

        Button& button;
        Text& value;
        Text& open;
        Node& particles;
    };

    MapChests(Node& node, Player& player) : Behaviour(node), _player(player) {}

    const Chest& Level() const { return _level; }
    const Chest& Buckets() const { return _buckets; }

    /// Also moves the chest's goal on, if the player has passed it.
    void RefreshLevelChest();
    void RefreshBucketsChest();
    void StopParticles();

private:
    Chest BindChest(const std::string& name) const;
    std::string OpenText() const { return Term("open") + "!"; }

    Player& _player;
    const Chest _level = BindChest("levelChest");
    const Chest _buckets = BindChest("bucketsChest");
    Text& _levelChestReach = Bind<Text>("levelChestReach");
};

}  // namespace glintfall
