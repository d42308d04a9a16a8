#include "popups/rewards/ChallengeRewardPopup.h"

#include "player/ChallengeController.h"
#include "player/Player.h"

namespace glintfall {

int ChallengeRewardPopup::Picked() const {
    return _player.TreasuresCollected();
}

void ChallengeRewardPopup::SetPicked(int count) {
    _player.SetTreasuresCollected(count);
}

Reward ChallengeRewardPopup::DrawReward() {
    return DrawChallengeTreasure(_random, Picked());
}

void ChallengeRewardPopup::Collect() {
    _challenges.SetIsCurrentChallangeRewardCollected(true);
    _player.SaveUser();  // after the last challenge nothing else would
    _player.ExecuteNextChallenge();
    _challenges.CheckForChallengeCompletion();
}

bool ChallengeRewardPopup::WasCollected() const {
    // The last challenge stays the running one for ever, and must not pay again.
    return _challenges.IsCurrentChallangeRewardCollected();
}

}  // namespace glintfall
