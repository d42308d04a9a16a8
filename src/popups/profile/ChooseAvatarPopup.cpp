/*
 * Builds one item for each configured icon, marks the player's present avatar and moves the mark
 * with each click. The choice stays in `_currentAvatarIndex` until Save hands it to the player.
 */
#include "popups/profile/ChooseAvatarPopup.h"

#include "player/InternalConfigs.h"
#include "player/Player.h"

namespace glintfall {

ChooseAvatarPopup::ChooseAvatarPopup(Node& node, const Services& services) : Popup(node) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_saveButton, [this, &player = services.player] {
        player.SetAvatar(_currentAvatarIndex);
        Close();
    });
    for (const std::string& sprite : services.avatars.icons) {
        AddItem(sprite);
    }
    // Comes after the loop because Select marks only items that exist. It also means that Save
    // without a click keeps the present avatar.
    Select(services.player.Avatar());
}

void ChooseAvatarPopup::AddItem(std::string_view sprite) {
    Node& node = _avatarGrid.Instantiate(AvatarItem::Template);
    // The size before the push is the new item's index, so the first icon gets 0.
    AvatarItem& item = node.Attach<AvatarItem>(static_cast<int>(_avatarItems.size()), sprite);
    item.OnAvatarClicked = {*this, [this](int index) {
                                PlayClick();
                                Select(index);
                            }};
    _avatarItems.push_back(&item);
}

void ChooseAvatarPopup::Select(int index) {
    _currentAvatarIndex = index;
    for (int each = 0; each < std::ssize(_avatarItems); ++each) {
        _avatarItems[each]->CheckBox.SetActive(each == index);
    }
}

}  // namespace glintfall
