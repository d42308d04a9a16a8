// Asks the server whether anything waits for the player, and lights the map's badge if so.
#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/AutoRefresh.h"
#include "versus/ActiveBadges.h"
#include "versus/BadgeChecks.h"

namespace glintfall {

class NetworkController;
class Player;

class MapBadges final : public Behaviour {
public:
    MapBadges(Node& node, Player& player, NetworkController& networkController, Event<>& pushReceived);

    const ActiveBadges& Active() const { return _activeBadges; }

    /// Asks now. It also does so by itself: at the start, after a push and every ten minutes.
    void UpdateData();
    /// The player may have dealt with the news: the badge goes out until the server says otherwise.
    void Recheck();
    void CheckHistory();

private:
    void OnFirstFrame() override { UpdateData(); }

    void CheckAll();
    /// Stores an answer in `flag`, and lights the badge if it is news.
    Callback<bool> Noting(bool& flag);

    BadgeChecks _checks;
    AutoRefresh& _autoRefresh;
    Node& _friendRequestIcon = Bind("friendRequestIcon");
    ActiveBadges _activeBadges;
};

}  // namespace glintfall
