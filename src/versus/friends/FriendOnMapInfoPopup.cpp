/*
 * Shows a friend's card using a picture that is already loaded.
 */
#include "versus/friends/FriendOnMapInfoPopup.h"

#include "player/records/UserData.h"

namespace glintfall {

FriendOnMapInfoPopup::FriendOnMapInfoPopup(Node& node, const Services& pictures)
    : Popup(node), _card(Bind("card").Attach<PlayerCard>(pictures)) {
    OnClick(_closeButton, [this] { Close(); });
}

void FriendOnMapInfoPopup::Init(const FriendData& friendData, std::string_view facebookAvatarSprite) {
    PlayerCard::Facts facts = PlayerCard::Facts::Of(friendData);
    facts.rank = friendData.topLevel;
    // Without the id, the card has none to look a social picture up by; the marker's own is put in
    // after Show.
    facts.facebookId.clear();
    _card.Show(facts);
    _card.Picture().ShowSocial(facebookAvatarSprite);
}

}  // namespace glintfall
