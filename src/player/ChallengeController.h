// Judges the running challenge. Its verdicts stay in memory until the profile is next saved.
#pragma once

#include <string>

#include "base/Event.h"

namespace glintfall {

class Player;

class ChallengeController {
public:
    explicit ChallengeController(Player& player) : _player(player) {}

    bool IsCurrentChallengeComplete() const;
    void SetIsCurrentChallengeComplete(bool complete);
    bool IsCurrentChallangeRewardCollected() const;
    void SetIsCurrentChallangeRewardCollected(bool collected);

    /// Goals met and goals in all: "2 / 4".
    std::string GetChallengeProgress();
    /// Raises `IsChallengeCompleted`. A challenge that is done is not judged again.
    void CheckForChallengeCompletion();

    Event<bool> IsChallengeCompleted;

private:
    struct Tally {
        int met = 0;
        int total = 0;
    };

    Tally Judge();

    Player& _player;
};

}  // namespace glintfall
