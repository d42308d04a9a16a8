// The picture and the words that rise out of an opened treasure.
#pragma once

#include "base/Enum.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "popups/rewards/Reward.h"

namespace glintfall {

/// For an image that extends "Rewards/RewardImage".
inline void ShowReward(Image& image, TreasureRewardType type) {
    image.SetSprite(image.SpriteFor(NameOf(type)));
}

class TreasureRewardView final : public Behaviour {
public:
    static constexpr std::string_view Template = "Rewards/TreasureReward";

    using Behaviour::Behaviour;

    void Init(TreasureRewardType type, std::string_view description) {
        ShowReward(_image, type);
        _description.SetText(description);
    }

private:
    Image& _image = Bind<Image>("image");
    Text& _description = Bind<Text>("description");
};

}  // namespace glintfall
