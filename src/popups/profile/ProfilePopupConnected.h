// The player's avatar and name, and the ways to change them and to the friends list.
#pragma once

#include <functional>

#include "popups/profile/ChooseAvatarPopup.h"
#include "popups/profile/EditNamePopup.h"

namespace glintfall {

class FBController;

/// `Closed` is raised when it is destroyed.
class ProfilePopupConnected : public Popup, public IClosed {
public:
    struct Services {
        Player& player;
        FBController& fb;
        const AvatarConfig& avatars;
        const ChooseAvatarPopupFactory& chooseAvatar;
        const EditNamePopupFactory& editName;
        std::function<void()> showFriendsPopup;
    };

    ProfilePopupConnected(Node& node, const Services& services);

    void Init();
    /// In place of the preset avatar, if the player is logged in and there is a picture.
    void ShowSocialPicture(std::string_view picture);

private:
    void OnDisposed() override { Closed.Raise(*this); }
    void WireButtons();
    void ShowAvatar(int avatar);
    void EditName();

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _editButton = Bind<Button>("editButton");
    Button& _friendsButton = Bind<Button>("friendsButton");
    Button& _avatarButton = Bind<Button>("avatarButton");
    Button& _facebookavatarButton = Bind<Button>("facebookavatarButton");
    Node& _facebookAvatarParent = Bind("facebookAvatarParent");
    Image& _facebookAvatar = Bind<Image>("facebookAvatar");
    Image& _presetAvatarImage = Bind<Image>("presetAvatarImage");
    Text& _userNameLabel = Bind<Text>("userNameLabel");
};

/// Always makes the connected popup, whether the player has a social account or not.
class ProfilePopupFactory {
public:
    /// `onCreate` runs before each popup is made.
    ProfilePopupFactory(const PopupContext& context, ProfilePopupConnected::Services services,
                        std::function<void()> onCreate)
        : _connected(context, "ProfilePopupConnected", std::move(services)), _onCreate(std::move(onCreate)) {}

    ProfilePopupConnected& Create() const;

private:
    PopupFactory<ProfilePopupConnected> _connected;
    std::function<void()> _onCreate;
};

}  // namespace glintfall
