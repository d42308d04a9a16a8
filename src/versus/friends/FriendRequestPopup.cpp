/*
 * Shows who is asking and raises the player's answer as an event with the whole request, so that
 * the subscriber has the request's id to reply with.
 */
#include "versus/friends/FriendRequestPopup.h"

namespace glintfall {

FriendRequestPopup::FriendRequestPopup(Node& node, const Services& pictures)
    : Popup(node), _card(Bind("card").Attach<PlayerCard>(pictures)) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_denyFriendRequestButton, [this] { DenyClicked.Raise(_request); });
    OnClick(_acceptFriendRequestButton, [this] { AccceptClicked.Raise(_request); });
}

void FriendRequestPopup::Init(const FriendRequestData& request) {
    // Copied first: the button handlers raise `_request`, and `requester` refers to the argument
    // just for filling the card.
    _request = request;
    const UserData& requester = request.userData;
    _card.Show({.username = requester.username,
                .gamesWonCount = std::to_string(requester.gamesWonCount),
                .rank = requester.topLevel,
                .score = requester.score,
                .avatar = requester.avatar,
                .facebookId = requester.facebookId});
}

}  // namespace glintfall
