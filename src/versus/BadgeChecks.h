// The three questions to the server behind the badges of the map and the versus hub.
#pragma once

#include <optional>

#include "base/Callback.h"

namespace glintfall {

class NetworkController;
class Player;
struct RandomOpponentGameData;

/// A friend's challenge that waits for the player to begin the turn: the friends list marks it, and the
/// badges of the map and the hub count it.
bool IsWaitingChallenge(const RandomOpponentGameData& game, const Player& player);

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
    /// Whether more games are finished than the player has seen in the history. While the history is empty
    /// it answers `ifEmpty`, and a failure `ifFailed`, or not at all.
    void CheckHistory(Callback<bool> answer, std::optional<bool> ifEmpty, std::optional<bool> ifFailed);

private:
    NetworkController& _network;
    Player& _player;
    Scope _friendRequests;
    Scope _gameRequests;
    Scope _history;
};

}  // namespace glintfall
