// One versus game from the start of its level until the player leaves it. The level screen keeps it alive.
#pragma once

#include "player/records/ServerReplies.h"
#include "presentation/level/LevelAttempt.h"
#include "versus/match/MatchResultPopup.h"

namespace glintfall {

class Dialogs;
class NetworkController;
class Player;

class VersusMatch final : public LevelAttempt {
public:
    struct Services {
        Player& player;
        NetworkController& networkController;
        MenuNavigationController& navigation;
        SoundController& sound;
        const Translator& terms;
        const Dialogs& dialogs;
        const MatchResultPopupFactory& matchResultPopupFactory;
    };

    /// The creator's rank decides, so that both players get the same level.
    static int LevelOf(const RandomOpponentGameData& game);
    /// What to say of a start or a post that failed with the server's code (empty if the server did not
    /// answer): that the match is over, if it is, and otherwise the usual "try again".
    static std::string_view FailureTerm(std::string_view serverCode);

    VersusMatch(const Services& services, int gameId, bool gameWithFriend);

    /// Posts the player's moves or seconds, and shows what the server makes of them.
    void OnLevelCompleted(LevelResult result, GameplayScreen& screen) override;
    /// Posts nothing.
    void OnLevelCanceled(GameplayScreen& screen) override;

    /// The player has left the level, with or without a result.
    Event<> GameComplated;

private:
    void OnGetPointsMultiplayer(const RandomOpponentGameData& game);
    /// In the server's words if it says that the match is over, and otherwise as a failure to try again.
    void OnPostFailed(std::string_view serverCode);
    void EndPost();
    void ShowMultiplayerPopup();

    const Services _services;
    const int _gameId;
    MatchOutcome::Play _play;
    Scope _post;
};

}  // namespace glintfall
