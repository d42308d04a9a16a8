/*
 * Sets the avatar at once and lets a social picture, if one arrives, switch which of the two
 * images is active.
 */
#include "ui/PlayerPicture.h"

#include "online/FBController.h"
#include "player/InternalConfigs.h"

namespace glintfall {

void PlayerPicture::Show(int avatar, const std::string& facebookId) {
    ShowOffline(_sources.offlineAvatars.Icon(avatar));
    // "0" is what a server may keep for an account that was never linked.
    if (!facebookId.empty() && facebookId != "0") {
        _sources.fbController.GetFbAvatar(
            facebookId, {_loading, [this](const std::string& picture) { ShowSocial(picture); }}, {});
    }
}

void PlayerPicture::ShowOffline(std::string_view sprite) {
    // Without this, a picture still loading for an earlier player could cover the new sprite.
    _loading.Cancel();
    _offlineAvatar.SetSprite(sprite);
    // Also empties what `SocialPicture` reports.
    ShowSocial({});
}

void PlayerPicture::ShowSocial(std::string_view sprite) {
    _facebookAvatar.SetSprite(sprite);
    _facebookAvatarParent.SetActive(!sprite.empty());
    _offlineAvatar.SetActive(sprite.empty());
}

}  // namespace glintfall
