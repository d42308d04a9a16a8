// The status of either chest: how to fill it or, once it is ready, the way to its treasures.
#pragma once

#include "popups/rewards/ChestRewardPopup.h"

namespace glintfall {

/// `Closed` is not raised when it gives way to the treasure pick.
class ChestPopup final : public Popup, public IClosed {
public:
    struct Services {
        const ChestKind& kind;
        Player& player;
        const ChestRewardPopupFactory& rewardPopup;
    };

    ChestPopup(Node& node, const Services& services);

    void Init(LevelMap& mapScreen);

private:
    Text& BindText(std::string_view role) const;
    bool IsReady() const;
    void OpenTreasures(LevelMap& mapScreen);
    void Leave();

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _solveChallengesButton = Bind<Button>("solveChallengesButton");
    Text& _info = BindText("Info");
    Text& _buttonText = BindText("ButtonText");
};

using LevelChestPopupFactory = PopupFactory<ChestPopup>;
using BucketsChestPopupFactory = PopupFactory<ChestPopup>;

}  // namespace glintfall
