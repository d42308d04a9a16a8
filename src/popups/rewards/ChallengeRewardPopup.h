// The treasure pick of a finished challenge. The last pick starts the next challenge.
#pragma once

#include "popups/rewards/TreasurePickPopup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class ChallengeController;

// Supplies TreasurePickPopup with what is particular to a challenge: where the number of picks is
// kept, how a treasure is drawn and what the last pick does.
class ChallengeRewardPopup final : public TreasurePickPopup {
public:
    struct Services {
        Player& player;
        ChallengeController& challenges;
        Random& random;
    };

    ChallengeRewardPopup(Node& node, const Services& services)
        : TreasurePickPopup(node, services.player),
          _challenges(services.challenges),
          _random(services.random) {}

private:
    int Picked() const override;
    void SetPicked(int count) override;
    Reward DrawReward() override;
    // Marks the reward as collected before moving on to the next challenge, then checks for
    // completion again.
    void Collect() override;
    // Reads the flag that Collect sets.
    bool WasCollected() const override;

    ChallengeController& _challenges;
    Random& _random;
};

using ChallengeRewardPopupFactory = PopupFactory<ChallengeRewardPopup>;

}  // namespace glintfall
