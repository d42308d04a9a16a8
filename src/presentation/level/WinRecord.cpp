/*
 * Compares a win with the stored record, raises what is better, and moves the player on if this
 * was their current level. Gains are measured against the record at the time of each call, so a
 * repeated call adds only the difference.
 */
#include "presentation/level/WinRecord.h"

#include <algorithm>
#include <utility>

#include "player/Player.h"
#include "ui/LevelMap.h"

namespace glintfall {

void WinRecord::Store(int score, int buckets) {
    RaiseRecord(score, buckets);
    if (_level == _player.CurrentLevel()) {
        OpenNextLevel();
    }
}

void WinRecord::CheckForChallengeItemCompletion(int movesLeft) {
    const ChallengeData& challenge = _player.RunningChallenge();
    // Exactly the demanded number of moves left is enough; without a demand nothing is marked.
    if (challenge.movesLevel == _level && challenge.moves && *challenge.moves <= movesLeft) {
        _player.CurrentChallenge().currentMovesLevel = 1;
    }
}

void WinRecord::RaiseRecord(int score, int buckets) {
    const LevelData old = _player.LevelDataOf(_level);
    if (score <= old.maxPoints && buckets <= old.buckets) {
        return;
    }
    if (const int gained = buckets - old.buckets; gained > 0) {
        _newBuckets += gained;
        _player.GetBucketsChestController().addBuckets(gained);
        _map.OnBucketsChestValueChanged();
    }
    // Each best is kept by itself: 900 points and 3 buckets against a stored 1000 and 2 give 1000
    // and 3.
    const int bestScore = std::max(score, old.maxPoints);
    const int bestBuckets = std::max(buckets, old.buckets);
    if (std::exchange(_attemptCounted, true)) {
        _player.AmendLevelData(_level, bestScore, bestBuckets);
    } else {
        _player.UpdateLevelData(_level, bestScore, bestBuckets);
    }
}

void WinRecord::OpenNextLevel() {
    _player.SetCurrentLevel(_level + 1);
    _openedNextLevel = true;
    _player.GetLevelChestController().isCurrentLevelChestCompleted();
    _map.OnLevelChestValueChanged();
}

}  // namespace glintfall
