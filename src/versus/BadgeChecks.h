// The three questions to the server behind the badges of the map and the versus hub.
#pragma once

#include <optional>

#include "base/Callback.h"

namespace glintfall {

class NetworkController;
class Player;

/// Each answers at most once whether something waits for the player. Asking a question again replaces its
/// earlier callback.
class BadgeChecks {
public:
    BadgeChecks(NetworkController& networkController, Player& player)
        : _network(networkController), _player(player) {}

    /// A failure answers `ifFailed`, or not at all.
    void CheckFriendRequests(Callback<bool> answer, std::optional<bool> ifFailed);
    /// Only a friend's challenge counts. A failure answers `ifFailed`, or not at all.
    void CheckGamesRequests(Callback<bool> answer, std::optional<bool> ifFailed);
    /// Whether more games are finished than the player has seen in the history; a failure answers no.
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
