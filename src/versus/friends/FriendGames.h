// What the friends list asks of versus play and its history.
#pragma once

#include <functional>

#include "base/Callback.h"

namespace glintfall {

struct FriendData;
struct RandomOpponentGameData;

struct FriendGames {
    /// The daily gate, with its busy overlay and its unlock popup. Calls `play` if a game may start.
    std::function<void(Callback<> play)> passGate;
    /// Opens the match of a game with a friend in place of the top popup. `onCompleted` may be empty.
    std::function<void(const RandomOpponentGameData& game, Callback<> onCompleted)> playMatch;
    /// Shows the games against that friend over the top popup.
    std::function<void(const FriendData& friendData)> showHistory;
};

}  // namespace glintfall
