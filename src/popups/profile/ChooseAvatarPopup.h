// The choice among the preset avatars. Only Save changes the profile.
#pragma once

#include <vector>

#include "popups/profile/AvatarItem.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Player;
struct AvatarConfig;

class ChooseAvatarPopup final : public Popup {
public:
    struct Services {
        // Save's handler keeps this reference, so the player must outlive the popup.
        Player& player;
        const AvatarConfig& avatars;
    };

    ChooseAvatarPopup(Node& node, const Services& services);

private:
    void AddItem(std::string_view sprite);
    void Select(int index);

    Button& _closeButton = Bind<Button>("closeButton");
    Button& _saveButton = Bind<Button>("saveButton");
    Node& _avatarGrid = Bind("avatarGrid");
    // In the order of the configured icons, so a position here is the avatar index given to the
    // player. The items are attached to the grid's nodes, and these are plain pointers to them.
    std::vector<AvatarItem*> _avatarItems;
    int _currentAvatarIndex = 0;
};

using ChooseAvatarPopupFactory = PopupFactory<ChooseAvatarPopup>;

}  // namespace glintfall
