/*
 * Shows the player's avatar and name and opens the popups that change them. A new avatar comes
 * back through the player's AvatarChanged, a new name through the callback given to EditNamePopup.
 * The buttons wait until the popup is shown, while Init fills the view beforehand.
 */
#include "popups/profile/ProfilePopupConnected.h"

#include "online/FBController.h"
#include "player/InternalConfigs.h"
#include "player/Player.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

ProfilePopupConnected::ProfilePopupConnected(Node& node, const Services& services)
    : Popup(node), _services(services) {
    OnPopupShown.SubscribeOnce(*this, [this] { WireButtons(); });
}

void ProfilePopupConnected::Init() {
    _services.player.AvatarChanged.Subscribe(*this, [this](int avatar) { ShowAvatar(avatar); });
    ShowAvatar(_services.player.Avatar());
    _userNameLabel.SetText(_services.player.Name());
}

void ProfilePopupConnected::ShowSocialPicture(std::string_view picture) {
    // If either condition fails, the preset avatar stays. Once the picture is up, nothing here
    // switches back, though ShowAvatar goes on updating the hidden preset.
    if (_services.fb.IsLoggedIn() && !picture.empty()) {
        _facebookAvatarParent.SetActive(true);
        _presetAvatarImage.SetActive(false);
        _facebookAvatar.SetSprite(picture);
    }
}

void ProfilePopupConnected::WireButtons() {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_editButton, [this] { EditName(); });
    OnClick(_friendsButton, [this] { _services.showFriendsPopup(); });
    // Both avatar buttons open the same choice of presets.
    for (Button* const button : {&_avatarButton, &_facebookavatarButton}) {
        OnClick(*button, [this] { Navigation().ShowPopup(_services.chooseAvatar.Create(), true); });
    }
}

void ProfilePopupConnected::ShowAvatar(int avatar) {
    _presetAvatarImage.SetSprite(_services.avatars.Icon(avatar));
}

void ProfilePopupConnected::EditName() {
    EditNamePopup& popup = _services.editName.Create();
    // Init fills the label just once, so this callback is what brings a new name to a profile that
    // is already open.
    popup.ChangeNameSuccess = {*this, [this](const std::string& name) { _userNameLabel.SetText(name); }};
    Navigation().ShowPopup(popup, true);
}

ProfilePopupConnected& ProfilePopupFactory::Create() const {
    // An empty `std::function` throws when called, so a factory without a hook has to skip it.
    if (_onCreate) {
        _onCreate();
    }
    return _connected.Create();
}

}  // namespace glintfall
