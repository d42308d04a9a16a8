/*
 * Sends three separate questions to the server, and each answer sets its own flag and may light
 * the one shared badge.
 */
#include "app/map/MapBadges.h"

namespace glintfall {

MapBadges::MapBadges(Node& node, Player& player, NetworkController& networkController, Event<>& pushReceived)
    : Behaviour(node),
      _checks(networkController, player),
      _autoRefresh(node.Attach<AutoRefresh>(pushReceived, Callback<>(*this, [this] { CheckAll(); }))) {}

void MapBadges::UpdateData() {
    // Restarted so that the next automatic check counts from this one.
    _autoRefresh.Restart();
    CheckAll();
}

void MapBadges::Recheck() {
    _friendRequestIcon.SetActive(false);
    CheckAll();
}

void MapBadges::CheckHistory() {
    _checks.CheckHistory(Noting(_activeBadges.NewLastGames), false, false);
}

void MapBadges::CheckAll() {
    _checks.CheckFriendRequests(Noting(_activeBadges.FriendsRequestCount), false);
    _checks.CheckGamesRequests(Noting(_activeBadges.GameRequestCount), false);
    CheckHistory();
}

Callback<bool> MapBadges::Noting(bool& flag) {
    return {*this, [this, &flag](bool isNews) {
                flag = isNews;
                // An answer without news leaves the badge alone, since another answer may have lit
                // it; only Recheck puts it out.
                if (isNews) {
                    _friendRequestIcon.SetActive(true);
                }
            }};
}

}  // namespace glintfall
