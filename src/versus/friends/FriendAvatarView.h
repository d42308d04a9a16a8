// A friend's marker beside a level's button. For the template "Map/Legacy/FriendAvatar".
#pragma once

#include "base/Callback.h"
#include "engine/widgets/Button.h"
#include "ui/PlayerPicture.h"

namespace glintfall {

struct FriendData;

class FriendAvatarView final : public Behaviour {
public:
    FriendAvatarView(Node& node, PictureSources pictures);

    /// A tap calls back with the friend's id and the social picture, which is empty unless one has loaded.
    void Init(const FriendData& friendData, Callback<int, std::string_view> showFriendInfoPopup);
    void RelocateAvatar(Node& target, bool isLeftSide);

private:
    PlayerPicture& _picture;
    Button& _button = Bind<Button>("button");
};

}  // namespace glintfall
