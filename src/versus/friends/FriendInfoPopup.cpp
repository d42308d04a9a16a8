/*
 * Shows one friend and turns its buttons into events that carry the friend, leaving the action to
 * the subscribers. Init decides what the play button means: with a waiting challenge it accepts
 * that game, without one it asks for a new game.
 */
#include "versus/friends/FriendInfoPopup.h"

namespace glintfall {

FriendInfoPopup::FriendInfoPopup(Node& node, const Services& pictures)
    : Popup(node), _card(Bind("card").Attach<PlayerCard>(pictures)) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_acceptChallangeButton, [this] { OnPlayClicked(); });
    OnClick(_lastGamesButton, [this] { LastGameClicked.Raise(_friend); });
    OnClick(_removeFriendButton, [this] { RemoveFriendClicked.Raise(_friend); });
}

void FriendInfoPopup::Init(const FriendData& friendData, std::optional<RandomOpponentGameData> opponentGame) {
    // Kept as copies, because the events, including `Closed` on disposal, are raised long after
    // the arguments may be gone.
    _friend = friendData;
    _opponentGame = std::move(opponentGame);
    _card.Show(PlayerCard::Facts::Of(friendData));
    _acceptChallangeButton.Bind<Text>("caption").SetTerm(_opponentGame ? "play_back" : "start_game");
    _acceptChallangeButton.Bind("alertImg").SetActive(_opponentGame.has_value());
}

void FriendInfoPopup::OnPlayClicked() {
    if (_opponentGame) {
        AcceptChallangeClicked.Raise(_friend, *_opponentGame);
    } else {
        NewGameClicked.Raise(_friend);
    }
}

}  // namespace glintfall
