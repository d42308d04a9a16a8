// The three questions to the server behind the badges of the map and the versus hub.
#pragma once

#include <optional>

#include "base/Callback.h"

namespace glintfall {

class NetworkController;
class Player;

/// Each answers once whether something waits for the player; a failure answers no. Asking a question again
/// replaces its earlier callback.
class BadgeChecks {
public:
    BadgeChecks(NetworkController& networkController, Player& player)
        : _network(networkController), _player(player) {}

    void CheckFriendRequests(Callback<bool> answer);
    /// Only a friend's challenge counts.
    void CheckGamesRequests(Callback<bool> answer);
    /// Whether more games are finished than the player has seen in the history.
    /// While the history is empty it answers `ifEmpty`, or not at all.
    void CheckHistory(Callback<bool> answer, std::optional<bool> ifEmpty);

private:
    NetworkController& _network;
    Player& _player;
    Scope _friendRequests;
    Scope _gameRequests;
    Scope _history;
};

}  // namespace glintfall
