// The treasure pick of either chest. The last pick empties the chest.
#pragma once

#include "popups/rewards/ChestKind.h"
#include "popups/rewards/TreasurePickPopup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

// Fills in the hooks of TreasurePickPopup through ChestKind, so one class serves both chests. The
// factory aliases below all name the same type and do not tell the chests apart.
class ChestRewardPopup final : public TreasurePickPopup {
public:
    struct Services {
        // Kept by reference, so it has to outlive the popup, as the static ChestKind::Level and
        // ChestKind::Buckets do.
        const ChestKind& kind;
        Player& player;
        Random& random;
    };

    ChestRewardPopup(Node& node, const Services& services)
        : TreasurePickPopup(node, services.player), _kind(services.kind), _random(services.random) {}

private:
    int Picked() const override;
    void SetPicked(int count) override;
    Reward DrawReward() override;
    void Collect() override;

    const ChestKind& _kind;
    Random& _random;
};

using ChestRewardPopupFactory = PopupFactory<ChestRewardPopup>;
using ChallengeRewardLevelsPopupFactory = ChestRewardPopupFactory;
using ChallengeRewardBucketsPopupFactory = ChestRewardPopupFactory;

}  // namespace glintfall
