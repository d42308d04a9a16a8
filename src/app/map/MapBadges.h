// Asks the server whether anything waits for the player, and lights the map's badge if so.
#pragma once

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "ui/AutoRefresh.h"
#include "versus/ActiveBadges.h"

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
    void CheckFriendRequests();
    void CheckGameRequests();
    /// Sets `flag` by the next of the two events; an error counts as no news.
    template <class Answer, class... Error>
    void Await(Scope& check, Event<const Answer&>& answered, Event<Error...>& failed, bool& flag,
               auto isNews);

    Player& _player;
    NetworkController& _network;
    AutoRefresh& _autoRefresh;
    Node& _friendRequestIcon = Bind("friendRequestIcon");
    ActiveBadges _activeBadges;
    Scope _friendsCheck;
    Scope _gamesCheck;
    Scope _historyCheck;
};

}  // namespace glintfall
