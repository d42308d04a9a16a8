/*
 * Runs a friend request from question to outcome. Ask confirms with the player, SendFriendRequest
 * starts the call under a busy overlay, and either reply passes through EndRequest before its
 * result is told.
 */
#include "versus/friends/FriendInvitation.h"

#include "base/Text.h"
#include "base/Translator.h"
#include "online/NetworkController.h"
#include "player/Player.h"
#include "popups/dialogs/Dialogs.h"

namespace glintfall {

void FriendInvitation::Ask(int userId, const std::string& username) {
    _services.dialogs.Confirm(FormatText(_services.terms.Get("invite_friend_question"), username),
                              {*this, [this, userId] { SendFriendRequest(userId); }});
}

void FriendInvitation::SendFriendRequest(int userId) {
    // One's own id is turned down here, before any overlay or request.
    if (userId == _services.player.GetUserInfo().user.id) {
        _services.dialogs.ShowError("can_not_friend_yourself");
        return;
    }
    NetworkController& network = _services.networkController;
    // Both replies share one scope, so whichever comes first ends the wait for the other.
    network.OnFriendReuestSent.Subscribe(_request, [this] {
        EndRequest();
        _onSent();
    });
    network.OnFriendRequestError.Subscribe(_request, [this](const std::string& error) {
        EndRequest();
        _services.dialogs.ShowServerText(error);
    });
    _services.dialogs.ShowBusy();
    network.CreateFriendRequest(userId);
}

void FriendInvitation::EndRequest() {
    // Has to come before the outcome is told, or a later request's reply would reach these
    // handlers too.
    _request.Cancel();
    _services.dialogs.HideBusy();
}

}  // namespace glintfall
