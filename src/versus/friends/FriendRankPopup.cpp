/*
 * Shows a ranked player and offers to send a friend request through its own FriendInvitation,
 * which calls back to OnRequestSent on success.
 */
#include "versus/friends/FriendRankPopup.h"

#include "player/InternalConfigs.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

FriendRankPopup::FriendRankPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
}

void FriendRankPopup::Init(const UserDataResponse& user) {
    // Caps the avatar at the last icon this device has: with 8 icons, avatar 12 becomes 7.
    const int lastAvatar = static_cast<int>(_services.pictures.offlineAvatars.icons.size()) - 1;
    // The social id is handed over for friends alone; for others the card gets an empty one.
    _card.Show({.username = user.username,
                .gamesWonCount = std::to_string(user.gamesWonCount),
                .rank = user.level,
                .score = user.score,
                .avatar = std::min(user.avatar, lastAvatar),
                .facebookId = _services.invitation.player.IsFriend(user.id) ? user.facebookId : ""});
    OnClick(_addFriendbButton, [this, id = user.id, name = user.username] { _invitation.Ask(id, name); });
}

void FriendRankPopup::OnRequestSent() {
    // The notice takes this popup's place instead of lying over it.
    Navigation().HidePopupAndOpen(_services.invitation.dialogs.CreateNotice("invite_successfull"), true);
}

}  // namespace glintfall
