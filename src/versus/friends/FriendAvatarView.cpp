/*
 * Shows a friend's picture on a marker, hangs the marker beside a target node and reports taps on
 * it.
 */
#include "versus/friends/FriendAvatarView.h"

#include "player/records/UserData.h"

namespace glintfall {

FriendAvatarView::FriendAvatarView(Node& node, PictureSources pictures)
    : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

void FriendAvatarView::Init(const FriendData& friendData,
                            Callback<int, std::string_view> showFriendInfoPopup) {
    _picture.Show(friendData.avatar, friendData.facebookId);
    // The id is copied, so `friendData` need not outlive Init. The social picture is read at the
    // tap, so one that loads after Init is still passed on.
    _button.Clicked.Subscribe(*this, [this, id = friendData.id, show = std::move(showFriendInfoPopup)] {
        show(id, _picture.SocialPicture());
    });
}

void FriendAvatarView::RelocateAvatar(Node& target, bool isLeftSide) {
    constexpr Vec2 LeftPlace = {-90, 0};
    constexpr Vec2 RightPlace = {85, 0};
    // The parent is set first because the place is local to it.
    GetNode().SetParent(target);
    GetNode().SetLocalPosition(isLeftSide ? LeftPlace : RightPlace);
}

}  // namespace glintfall
