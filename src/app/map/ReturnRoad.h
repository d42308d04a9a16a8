// What the map plays when the player comes back from a level: the gains fly to the chests, and then a new
// booster, the winning streak or a new era is announced.
#pragma once

#include <array>

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "popups/progress/EraScrollPopup.h"
#include "popups/progress/LevelRewardPopup.h"
#include "popups/progress/NewBoosterPopup.h"

namespace glintfall {

class MapChests;

class ReturnRoad final : public Behaviour {
public:
    struct Services {
        Player& player;
        MenuNavigationController& navigation;
        const NewBoosterPopupFactory& newBoosterPopupFactory;
        const LevelRewardPopupFactory& levelRewardPopupFactory;
        const EraScrollPopupFactory& eraScrollPopupFactory;
    };

    ReturnRoad(Node& node, const Services& services, MapChests& chests)
        : Behaviour(node), _services(services), _chests(chests) {}

    /// False while the flights play and an announcement may still follow; the map then opens nothing.
    bool AllowLevelStart() const { return _allowLevelStart; }
    void InteractableButtons(bool interactable) { _allowLevelStart = interactable; }

    /// `playedLevel` is 0 after Back to map, when nothing is announced.
    void Start(int newBuckets, bool levelAdvanced, int playedLevel);
    /// Shows the stars of the winning streak, and perhaps what its latest step has earned.
    void CheckLevelStartReward(bool showPopup);
    void ShowLevelRewardPopup();

private:
    /// Returns when the next flight could leave.
    float FlyGains(int newBuckets, bool levelAdvanced);
    void Fly(Node& flyer, const Node& destination, float delay);
    Task Announce(int playedLevel, float flightsDelay);
    void ShowNewEpisodeScreen(int level);

    const Services _services;
    MapChests& _chests;
    const std::array<Node*, 3> _bucketsWon = {&Bind("bucketWon1"), &Bind("bucketWon2"), &Bind("bucketWon3")};
    Node& _levelPlus1 = Bind("levelPlus1");
    /// In the order in which they are earned.
    const std::array<Node*, 3> _stars = {&Bind("star3"), &Bind("star2"), &Bind("star1")};
    Node& _streakButton = Bind("streakButton");
    bool _allowLevelStart = true;
};

}  // namespace glintfall
