// The choice among the preset avatars. Only Save changes the profile.
#pragma once

#include <vector>

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class Player;
struct AvatarConfig;

/// One avatar's button, with the mark that shows it is chosen.
class AvatarItem final : public Behaviour {
public:
    static constexpr std::string_view Template = "Profile/AvatarItem";

    AvatarItem(Node& node, int index, std::string_view sprite);

    Node& CheckBox = Bind("checkBox");
    Callback<int> OnAvatarClicked;
};

class ChooseAvatarPopup final : public Popup {
public:
    struct Services {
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
    std::vector<AvatarItem*> _avatarItems;
    int _currentAvatarIndex = 0;
};

using ChooseAvatarPopupFactory = PopupFactory<ChooseAvatarPopup>;

}  // namespace glintfall
