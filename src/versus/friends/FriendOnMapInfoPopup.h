// The card behind a friend's marker on the map.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"
#include "versus/friends/PlayerCard.h"

namespace glintfall {

class FriendOnMapInfoPopup final : public Popup {
public:
    using Services = PictureSources;

    FriendOnMapInfoPopup(Node& node, const Services& pictures);

    /// The sprite is the social picture that the marker has loaded, or empty.
    void Init(const FriendData& friendData, std::string_view facebookAvatarSprite);

private:
    PlayerCard& _card;
    Button& _closeButton = Bind<Button>("closeButton");
};

using FriendOnMapInfoPopupFactory = PopupFactory<FriendOnMapInfoPopup>;

}  // namespace glintfall
