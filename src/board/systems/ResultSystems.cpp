/*
 * The clock adds frame time while the level is not paused, and its change sets off the test for
 * losing; changes of score and mission set off the test for winning. Both tests write LevelResult
 * and leave one that is already set alone, so the first outcome stands.
 */
#include "board/systems/ResultSystems.h"

#include "base/Clock.h"
#include "board/Missions.h"

namespace glintfall {

void SecondsSystem::Execute() {
    if (!_state.isPaused()) {
        _state.ReplaceSeconds(_state.seconds().value + _clock.DeltaTime());
    }
}

void WinLevelSystem::Execute(const std::vector<GameStateEntity>& /*entities*/) {
    const bool scoreReached = _state.hasTargetScore() && _state.score().value >= _state.targetScore().value;
    const bool goalsReached = _state.hasMission() && Missions::AreAllCompleted(_state.mission().items);
    if (!_state.hasLevelResult() && (scoreReached || goalsReached)) {
        _state.SetLevelResult(LevelResult::Won);
    }
}

void LoseLevelSystem::Execute(const std::vector<GameStateEntity>& /*entities*/) {
    // A limit reached while the board is still busy does not lose the level yet; the test comes
    // round again when the clock next moves.
    if (!_state.hasLevelResult() && !_state.isMultiplayer() && IsLimitReached() && HasBoardSettled()) {
        _state.SetLevelResult(LevelResult::Lost);
    }
}

bool LoseLevelSystem::IsLimitReached() const {
    if (_state.hasMaxMoves()) {
        const int limit = _state.maxMoves().value;
        // With a limit of 20 the twentieth move reaches it.
        return limit != MaxMovesComponent::Unlimited && _state.moves().value >= limit;
    }
    // Without MaxMoves there must be a MaxSeconds, which ParseLevelConfigSystem sees to.
    return _state.seconds().value >= static_cast<float>(_state.maxSeconds().value);
}

bool LoseLevelSystem::HasBoardSettled() const {
    // A booster on its way is a move begun in time, and it may yet win the level.
    const bool isBoosterOnItsWay =
        _state.isPressedHammerBooster() || _state.isPressedSharkBooster() || _state.isPressedSnakeBooster();
    return !isBoosterOnItsWay && !_state.isGameBoardRefill() &&
           _game.GetGroup(GameMatcher::AnyOf(GameMatcher::Destroyed, GameMatcher::DestroyedBy)).IsEmpty();
}

}  // namespace glintfall
