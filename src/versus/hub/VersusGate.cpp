/*
 * Decides whether a versus game may start now. Pass loads the game history and hands its size to
 * Blocks, which weighs it against the counter and time stamp that CountGame keeps in Globals. The
 * caller then gets `play` at once, or the unlock popup opens with `playAfterAd` tied to its ad.
 */
#include "versus/hub/VersusGate.h"

#include "online/NetworkController.h"
#include "player/Player.h"
#include "player/Saturate.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void VersusGate::Pass(Callback<> play, Callback<> playAfterAd, int timeout) {
    const auto decide = [this, play, playAfterAd](size_t gamesInHistory) {
        // Drops both reply handlers, so one load leads to one decision.
        _counting.Cancel();
        _services.dialogs.HideBusy();
        if (!Blocks(gamesInHistory)) {
            play();
            return;
        }
        UnlockMultiplayerPopup& popup = _services.unlockMultiplayerPopupFactory.Create();
        popup.OnMultiplayerUnlockedByAds.Subscribe(playAfterAd);
        _services.navigation.ShowPopup(popup, true);
    };

    NetworkController& network = _services.networkController;
    _counting.Cancel();
    network.MultiplayerHistotyLoaded.Subscribe(_counting,
                                               [decide](const auto& games) { decide(games.size()); });
    // Zero games is below the limit in Blocks, which is how a failed load lets the player through.
    network.MultiplayerHistoryLoadError.Subscribe(_counting, [decide](const std::string&) { decide(0); });
    _services.dialogs.ShowBusy();
    network.LoadMultiplayerHistory(NetworkController::AllGames, timeout);
}

void VersusGate::CountGame(Globals& globals) {
    globals.SetLastTimePlayMultiplayer(globals.GetClock().Now());
    globals.SetCountMultiplayerGame(SaturatingAdd(globals.CountMultiplayerGame(), 1));
}

bool VersusGate::Blocks(size_t gamesInHistory) const {
    constexpr size_t GamesWithoutGate = 20;
    constexpr int FreeGamesADay = 3;

    Globals& globals = _services.player.GetGlobals();
    const TimeSpan sinceLastGame = globals.GetClock().Now() - globals.LastTimePlayMultiplayer();
    // CountGame renews the time stamp, so the day runs from the latest game, not from midnight or
    // the first game.
    if (sinceLastGame > TimeSpan::FromDays(1)) {
        globals.SetCountMultiplayerGame(0);
    }
    // A last game at or after the present moment blocks whatever the count is. With 21 games in
    // the history, no unlock and a count of 1, a clock moved back an hour before the last game
    // still blocks; with 20 games it does not.
    const bool clockWasSetBack = sinceLastGame <= TimeSpan();
    return gamesInHistory > GamesWithoutGate && !_services.player.UnlimitedMultiplayer() &&
           (globals.CountMultiplayerGame() >= FreeGamesADay || clockWasSetBack);
}

}  // namespace glintfall
