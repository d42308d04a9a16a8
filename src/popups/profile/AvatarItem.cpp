/*
 * Turns a node made from the template into one numbered avatar button that reports its index when
 * clicked.
 */
#include "popups/profile/AvatarItem.h"

#include <fmt/core.h>

#include "engine/widgets/Button.h"

namespace glintfall {

AvatarItem::AvatarItem(Node& node, int index, std::string_view sprite) : Behaviour(node) {
    // The button is bound by this name, so the renaming must come first. Index 2 gives
    // avatarItems[2].
    node.SetName(fmt::format("avatarItems[{}]", index));
    Button& button = Bind<Button>(node.Name());
    button.SetSprite(sprite);
    button.Clicked.Subscribe(*this, [this, index] { OnAvatarClicked(index); });
}

}  // namespace glintfall
