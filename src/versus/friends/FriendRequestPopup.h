// The card of a player who asks to be friends. The friends list sends the answer, and closes the card.
#pragma once

#include "player/records/UserData.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "versus/friends/PlayerCard.h"

namespace glintfall {

class FriendRequestPopup final : public Popup {
public:
    using Services = PictureSources;

    FriendRequestPopup(Node& node, const Services& pictures);

    void Init(const FriendRequestData& request);

    Event<const FriendRequestData&> AccceptClicked;
    Event<const FriendRequestData&> DenyClicked;
    Event<> Closed;

private:
    void OnDisposed() override { Closed.Raise(); }

    PlayerCard& _card;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _denyFriendRequestButton = Bind<Button>("denyFriendRequestButton");
    Button& _acceptFriendRequestButton = Bind<Button>("acceptFriendRequestButton");
    FriendRequestData _request;
};

using FriendRequestPopupFactory = PopupFactory<FriendRequestPopup>;

}  // namespace glintfall
