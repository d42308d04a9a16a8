// What waits for the player on the server. The map finds it out, and hands it to the versus hub.
#pragma once

namespace glintfall {

struct ActiveBadges {
    /// Someone asks to be friends.
    bool FriendsRequestCount = false;
    /// A friend's challenge waits.
    bool GameRequestCount = false;
    /// The history holds finished games that the player has not seen.
    bool NewLastGames = false;
};

}  // namespace glintfall
