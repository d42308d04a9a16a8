// The card of a player in the ranking, with a button to send a friend request.
#pragma once

#include "player/records/ServerReplies.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "versus/friends/FriendInvitation.h"
#include "versus/friends/PlayerCard.h"

namespace glintfall {

class FriendRankPopup final : public Popup {
public:
    struct Services {
        FriendInvitation::Services invitation;
        PictureSources pictures;
    };

    FriendRankPopup(Node& node, const Services& services);

    void Init(const UserDataResponse& user);

private:
    void OnRequestSent();

    const Services _services;
    FriendInvitation _invitation{_services.invitation, [this] { OnRequestSent(); }};
    PlayerCard& _card = Bind("card").Attach<PlayerCard>(_services.pictures);
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _addFriendbButton = Bind<Button>("addFriendbButton");
};

using FriendRankPopupFactory = PopupFactory<FriendRankPopup>;

}  // namespace glintfall
