// The player's finished versus games against one friend.
#pragma once

#include "player/records/ServerReplies.h"
#include "ui/PopupFactory.h"
#include "versus/friends/PlayerCard.h"
#include "versus/history/HistoryPopup.h"

namespace glintfall {

// Adds the friend's card above the shared history. It ignores pushes, so its refresh is attached
// without the push event.
class FriendHistoryPopup final : public HistoryPopup {
public:
    FriendHistoryPopup(Node& node, const Services& services)
        : HistoryPopup(node, services, Pushes::Ignore),
          _card(Bind("card").Attach<PlayerCard>(services.pictures)) {}

    // Call once: `Load` creates the view model that a reload needs. The friend's id narrows the
    // history, while the card keeps showing the facts given here.
    void Init(const FriendData& friendData) {
        _card.Show(PlayerCard::Facts::Of(friendData));
        Load(friendData.id);
    }

private:
    PlayerCard& _card;
};

using FriendHistoryPopupFactory = PopupFactory<FriendHistoryPopup>;

}  // namespace glintfall
