// A player's picture: the preset avatar, until a picture from the social network takes its place. For the
// template "Shared/PlayerPicture".
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"

namespace glintfall {

class FBController;
struct AvatarConfig;

/// Where players' pictures come from.
struct PictureSources {
    const AvatarConfig& offlineAvatars;
    FBController& fbController;
};

class PlayerPicture final : public Behaviour {
public:
    PlayerPicture(Node& node, PictureSources sources) : Behaviour(node), _sources(sources) {}

    /// An avatar number that has no picture shows the first one. Only the player and the player's friends
    /// show their social picture; one that comes after the next call is dropped.
    void Show(int avatar, const std::string& facebookId = {});
    /// Any other sprite in the avatar's place.
    void ShowOffline(std::string_view sprite);
    /// Lays a social picture over the avatar. An empty one leaves the avatar.
    void ShowSocial(std::string_view sprite);
    /// Empty while the avatar shows.
    std::string_view SocialPicture() const { return _facebookAvatar.SpriteName(); }

private:
    PictureSources _sources;
    Image& _offlineAvatar = Bind<Image>("offlineAvatar");
    Node& _facebookAvatarParent = Bind("facebookAvatarParent");
    Image& _facebookAvatar = Bind<Image>("facebookAvatar");
    Scope _loading;
};

}  // namespace glintfall
