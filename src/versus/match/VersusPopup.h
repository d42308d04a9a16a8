// Shows the two players of a game, counts down, asks the server to start it and launches its level.
#pragma once

#include "presentation/level/GameplayScreen.h"
#include "versus/match/UserViewVersus.h"
#include "versus/match/VersusMatch.h"

namespace glintfall {

class VersusPopup final : public Popup {
public:
    struct Services {
        VersusMatch::Services match;
        PictureSources pictures;
        const Resources& resources;
        const GameplayScreenFactory& gameplayScreenFactory;
    };

    VersusPopup(Node& node, const Services& services);

    /// The count-down runs from here. `onGameComplated` is not called for a game that never starts.
    void Init(const RandomOpponentGameData& game, bool gameWithFriend, Callback<> onGameComplated);
    /// Calls the count-down off, after asking as the level does where leaving costs the player the match.
    void OnBackKey() override;

private:
    Task StartGameCountDown(int gameId);
    /// One second of the count-down, which stands still while the player is asked whether to leave.
    Task CountSecond();
    double Now() const;
    void AskToLeave();
    void RequestStart(int gameId);
    /// `then` waits if some dialog has opened over this popup meanwhile.
    void EndRequest(std::function<void()> then);
    void StartRandomOpponentGame(const RandomOpponentGameData& game);
    void ShowStartFailure(std::string_view serverCode = {});

    const Services _services;
    UserViewVersus& _playerView = Bind("playerView").Attach<UserViewVersus>(_services.pictures);
    UserViewVersus& _opponentView = Bind("opponentView").Attach<UserViewVersus>(_services.pictures);
    Node& _versusImage = Bind("versusImage");
    Text& _counter = Bind<Text>("counter");
    bool _gameWithFriend = false;
    /// Only a challenged friend's seat waits until its start: every other seat has joined, and a seat that
    /// has joined and leaves loses the match.
    bool _leavingCosts = false;
    /// While the player is asked whether to leave, the time at which the question opened.
    std::optional<double> _askedAt;
    bool _counting = false;
    double _secondEnds = 0;
    Callback<> _onGameComplated;
    Scope _countDown;
    Scope _startRequest;
};

using VersusPopupFactory = PopupFactory<VersusPopup>;

}  // namespace glintfall
