// The daily gate before every versus game: once a player has a history, three games a day are free.
#pragma once

#include "versus/hub/UnlockMultiplayerPopup.h"

namespace glintfall {

class Dialogs;
class Globals;
class NetworkController;

class VersusGate {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        MenuNavigationController& navigation;
        const Dialogs& dialogs;
        const UnlockMultiplayerPopupFactory& unlockMultiplayerPopupFactory;
    };

    explicit VersusGate(const Services& services) : _services(services) {}

    /// Counts the player's games under the busy overlay, then calls `play` or offers the unlock, whose ad
    /// leads to `playAfterAd`. A count that fails lets the player through.
    void Pass(Callback<> play, Callback<> playAfterAd, int timeout);

    /// A game counts when its level starts, so one that is abandoned before that costs nothing.
    static void CountGame(Globals& globals);

private:
    /// Also starts a new day's count when one is due.
    bool Blocks(size_t gamesInHistory) const;

    const Services _services;
    Scope _counting;
};

}  // namespace glintfall
