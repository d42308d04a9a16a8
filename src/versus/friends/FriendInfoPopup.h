// A friend's card: play, see the games so far, or part ways. The friends list acts on the choice.
#pragma once

#include <optional>

#include "player/records/ServerReplies.h"
#include "player/records/UserData.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "versus/friends/PlayerCard.h"

namespace glintfall {

class FriendInfoPopup final : public Popup {
public:
    using Services = PictureSources;

    FriendInfoPopup(Node& node, const Services& pictures);

    /// `opponentGame` is the friend's challenge, if one waits for the player.
    void Init(const FriendData& friendData, std::optional<RandomOpponentGameData> opponentGame);

    Event<const FriendData&> NewGameClicked;
    Event<const FriendData&, const RandomOpponentGameData&> AcceptChallangeClicked;
    Event<const FriendData&> LastGameClicked;
    Event<const FriendData&> RemoveFriendClicked;
    Event<const FriendData&> Closed;

private:
    void OnDisposed() override { Closed.Raise(_friend); }
    void OnPlayClicked();

    PlayerCard& _card;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _acceptChallangeButton = Bind<Button>("acceptChallangeButton");
    Button& _lastGamesButton = Bind<Button>("lastGamesButton");
    Button& _removeFriendButton = Bind<Button>("removeFriendButton");
    FriendData _friend;
    std::optional<RandomOpponentGameData> _opponentGame;
};

using FriendInfoPopupFactory = PopupFactory<FriendInfoPopup>;

}  // namespace glintfall
