// One goal of a challenge, with its progress.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace glintfall {

class ChallengeItemView final : public Behaviour {
public:
    // ChallengePopup instantiates this template first and then attaches the view to the new node.
    static constexpr std::string_view Template = "Rewards/ChallengeItem";

    using Behaviour::Behaviour;

    // Takes a sprite that the caller has already looked up with SpriteFor, not a role.
    void Init(std::string_view itemSprite, std::string_view description, int currentAmount, int neededAmount,
              std::string_view itemSpriteText);

private:
    Image& _mainImage = Bind<Image>("mainImage");
    Text& _description = Bind<Text>("description");
    // Shows the number of the level to win; the other goals of ChallengePopup pass an empty text.
    Text& _levelNumberText = Bind<Text>("levelNumberText");
    Text& _progressText = Bind<Text>("progressText");
    Image& _progressBar = Bind<Image>("progressBar");
};

}  // namespace glintfall
