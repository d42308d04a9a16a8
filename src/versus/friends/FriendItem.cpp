/*
 * Fills a row from one of three kinds of record and keeps a copy of it, so that a click handler
 * can ask the row what it stands for.
 */
#include "versus/friends/FriendItem.h"

namespace glintfall {

FriendItem::FriendItem(Node& node, PictureSources pictures)
    : Behaviour(node), _picture(Bind("picture").Attach<PlayerPicture>(pictures)) {}

void FriendItem::Init(const FriendData& friendData) {
    _itemContent = friendData;
    _name.SetText(friendData.username);
    _picture.Show(friendData.avatar, friendData.facebookId);
}

void FriendItem::Init(const FriendRequestData& request) {
    _itemContent = request;
    _name.SetText(request.userData.username);
    _picture.Show(request.userData.avatar, request.userData.facebookId);
}

// A search hit sets just the name and leaves the picture untouched.
void FriendItem::Init(const SearchUserData& hit) {
    _itemContent = hit;
    _name.SetText(hit.Username);
}

void FriendItem::SetOpponentGame(std::optional<RandomOpponentGameData> game) {
    _opponentGame = std::move(game);
    // The mark follows the stored game, so passing `nullopt` also clears an earlier mark.
    _alertImg.SetActive(_opponentGame.has_value());
}

}  // namespace glintfall
