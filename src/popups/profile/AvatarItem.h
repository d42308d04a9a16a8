// One avatar's button in the choice of avatars, with the mark that shows it is chosen.
#pragma once

#include "base/Callback.h"
#include "engine/Behaviour.h"

namespace glintfall {

class AvatarItem final : public Behaviour {
public:
    static constexpr std::string_view Template = "Profile/AvatarItem";

    AvatarItem(Node& node, int index, std::string_view sprite);

    Node& CheckBox = Bind("checkBox");
    Callback<int> OnAvatarClicked;
};

}  // namespace glintfall
