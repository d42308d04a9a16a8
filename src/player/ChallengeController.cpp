/*
 * Compares the player's counters with the goals of the running challenge and writes the verdict
 * into the player's data as 0 or 1. Both the progress text and the completion check judge a
 * challenge that is not yet done, so merely asking for the text can complete it. Only the
 * completion check raises the event.
 */
#include "player/ChallengeController.h"

#include <fmt/core.h>

#include "player/Player.h"

namespace glintfall {

bool ChallengeController::IsCurrentChallengeComplete() const {
    return _player.RunningChallenge().done == 1;
}

void ChallengeController::SetIsCurrentChallengeComplete(bool complete) {
    _player.RunningChallenge().done = complete ? 1 : 0;
}

bool ChallengeController::IsCurrentChallangeRewardCollected() const {
    return _player.RunningChallenge().collected == 1;
}

void ChallengeController::SetIsCurrentChallangeRewardCollected(bool collected) {
    _player.RunningChallenge().collected = collected ? 1 : 0;
}

std::string ChallengeController::GetChallengeProgress() {
    if (IsCurrentChallengeComplete()) {
        return IsChallengeCompleted.HasSubscribers() ? "4 / 4" : "0 / 4";
    }
    const Tally tally = Judge();
    return fmt::format("{} / {}", tally.met, tally.total);
}

void ChallengeController::CheckForChallengeCompletion() {
    if (!IsCurrentChallengeComplete()) {
        Judge();
    }
    // Raised on each call, with false as well, whether or not the verdict has changed.
    IsChallengeCompleted.Raise(IsCurrentChallengeComplete());
}

ChallengeController::Tally ChallengeController::Judge() {
    const ChallengeData& goals = _player.RunningChallenge();
    const CurrentChallengeData& progress = _player.CurrentChallenge();

    Tally tally;
    // A goal that is not set counts in neither number. It has to be tested here, because an int
    // compares as greater than an empty optional and isMet is then true. With goals of 5 red and 4
    // green, counters of 5 and 3 give 1 met of 2.
    const auto count = [&tally](const std::optional<int>& goal, bool isMet) {
        tally.total += goal ? 1 : 0;
        tally.met += goal && isMet ? 1 : 0;
    };
    count(goals.boosterUsed, progress.currentBoosterUsed >= goals.boosterUsed);
    count(goals.destroyGreen, progress.currentGreen >= goals.destroyGreen);
    count(goals.destroyRed, progress.currentRed >= goals.destroyRed);
    count(goals.destroyYellow, progress.currentYellow >= goals.destroyYellow);
    count(goals.movesLevel, progress.currentMovesLevel > 0);
    // The level must be passed, not just reached: a goal of 12 is met from level 13.
    count(goals.level, _player.CurrentLevel() > goals.level);
    count(goals.vsPlayed, progress.currentVsPlayed >= goals.vsPlayed);

    SetIsCurrentChallengeComplete(tally.met == tally.total);
    return tally;
}

}  // namespace glintfall
