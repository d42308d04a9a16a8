// The level screen from the result on: the hand-over, the celebration, the continues and the ways out.
#include <algorithm>

#include "board/systems/ScoreSystems.h"
#include "chain/Chain.h"
#include "chain/damage/Sweeps.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "presentation/board/GameBoardView.h"
#include "presentation/hud/LevelHud.h"
#include "presentation/level/BoosterSelection.h"
#include "presentation/level/GameplayScreen.h"
#include "ui/LevelMap.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

using Reason = LevelPause::Reason;

// Takes one result and ignores others until Continue clears it; a level that was called off or is
// being left takes none. A single-player win is stored here, before the hand-over, which may have
// to wait for a dialog.
void GameplayScreen::OnLevelCompleted(LevelResult result) {
    if (_result || _canceled || IsLeaving()) {
        return;
    }
    _result = result;
    if (!_state.hasLevelResult()) {
        _state.SetLevelResult(result);  // a booster that lands the last fish only tells its listeners
    }
    _pauseButton.SetInteractable(false);
    _cancelButton.SetInteractable(false);
    // This hold lasts until Continue releases it. A level that is not continued stays paused to
    // its end.
    _pause.Hold(Reason::Result);
    _gameBoardView.StopHandAnimation();
    _boosterSelection->Deselect();
    if (result == LevelResult::Won && _winRecord) {
        SecureWin();
    }
    StartTask(HandOverResult());
}

Task GameplayScreen::HandOverResult() {
    constexpr double RecheckSeconds = 0.1;
    // The board goes on settling behind a dialog. Its result waits until the player is back.
    while (!_state.isPauseAllowed() || _pause.IsHeldFor(Reason::Dialog)) {
        co_await Seconds(RecheckSeconds);
    }
    // The shuffle's busy sign must be gone before a dialog about the result opens.
    EndShuffle();
    // Running out of moves in versus ends the level without a result, so the attempt is told of a
    // cancellation and not of a completed level.
    if (_start.isMultiplayer && _result == LevelResult::NoMoreMoves) {
        CallOff("no_moves_multiplayer");
    } else {
        _start.attempt->OnLevelCompleted(*_result, *this);
    }
}

// ---- A win

LevelWin GameplayScreen::FinalWin() const {
    // The total is the same before, during and after the bonus count, as the score gains what
    // PointsToCome loses. With 900 points, 300 to come and thresholds of 500, 1000 and 1500, the
    // total of 1200 gives 2 buckets. Reaching a threshold exactly counts.
    const int points = _state.score().value + _bonusCount.PointsToCome();
    const auto buckets = std::ranges::count_if(BucketsSystem::Thresholds(GetLevelConfig().setAllStars),
                                               [points](int threshold) { return points >= threshold; });
    return {.levelNumber = GetLevelConfig().level, .points = points, .buckets = static_cast<int>(buckets)};
}

/// Before any of the celebration, during which the game may be closed.
void GameplayScreen::SecureWin() {
    // Closing the screen during the celebration must not charge a life for a won level.
    _costsLife = false;
    // The moves left have to be read now, since the bonus count later raises the counter to the
    // limit. With 20 allowed and 14 made this passes 6; afterwards it would pass 0. Timed levels
    // have no moves to pass.
    if (_state.hasMaxMoves()) {
        _winRecord->CheckForChallengeItemCompletion(_state.maxMoves().value - _state.moves().value);
    }
    const LevelWin win = FinalWin();
    _winRecord->Store(win.points, win.buckets);
}

void GameplayScreen::OnLevelWon() {
    Sound().PlayMusic(MusicClipType::MapMusic);
    StartTask(Celebrate());
}

Task GameplayScreen::Celebrate() {
    constexpr float BannerSeconds = 2.3f;
    _hud.HideHint();
    _wonObj.SetScale(0);
    _wonObj.SetActive(true);
    Tween banner;
    banner.At(0.2f, Tween::Scale(_wonObj, 1.1f, 0.2f).Then(Tween::Scale(_wonObj, 0.9f, 0.2f)))
        .At(1.8f, Tween::Scale(_wonObj, 1.1f, 0.2f).Then(Tween::Scale(_wonObj, 0, 0.1f)))
        .CallAt(BannerSeconds, [this] { _wonObj.SetActive(false); });
    const TweenHandle playing = Play(banner);
    // The banner and the count run side by side, and the popup waits for the longer one. Ten steps
    // take 1.6 s, so the banner decides at 2.3 s; twenty take 3.2 s, so the count does.
    co_await CountBonus();
    co_await playing.Ended();
    ShowWonPopup();
}

Task GameplayScreen::CountBonus() {
    constexpr double StepSeconds = 0.16;
    while (_bonusCount.Step()) {
        Sound().PlaySound(AudioClipType::RemainingMoves);
        co_await Seconds(StepSeconds);
    }
}

void GameplayScreen::ShowWonPopup() {
    // The bonus is in the score by now and PointsToCome adds nothing, so no step is paid twice.
    const LevelWin win = FinalWin();
    _winRecord->Store(win.points, win.buckets);  // the last move may have gone on scoring
    _services.player.PushUser();
    _services.dialogs.ShowWon(win, ChoicesWith([this] { OnNextLevel(); }));
}

// ---- A loss

void GameplayScreen::OnLevelLost() {
    Sound().PlayMusic(MusicClipType::MapMusic);
    _gameBoardView.ClearAnimationParent();
    _gameBoardView.AnimationsParent().SetActive(false);
    // Time may run out in the middle of a drag, and the paused board never hears the finger lift.
    std::ranges::for_each(GetChain(_services.contexts.game), &GameEntity::RemoveSelected);
    RemovePositionsToDestroy(_services.contexts.game);
}

void GameplayScreen::OnAddMoves() {
    constexpr int MovesForCoins = 5;
    Continue(MovesForCoins);
}

void GameplayScreen::OnAddRevMoves() {
    constexpr int MovesForAnAd = 3;
    Continue(MovesForAnAd);
}

void GameplayScreen::Continue(int extraMoves) {
    constexpr int ExtraSeconds = 15;
    // Undoes what OnLevelLost and OnLevelCompleted did to the board and the buttons.
    _gameBoardView.AnimationsParent().SetActive(true);
    _gameBoardView.ClearAnimationParent();
    _pauseButton.SetInteractable(true);
    _cancelButton.SetInteractable(true);
    // Both records of the result have to go. A _result left behind would make OnLevelCompleted
    // ignore the next one, and a level result left in the state would keep CanPause false.
    _state.RemoveLevelResult();
    _result.reset();
    // A timed level gets 15 seconds whichever continue was chosen, and extraMoves is not used.
    // Otherwise the limit grows and the moves made stay as they are: 30 allowed becomes 35 for
    // coins, or 33 after an ad.
    if (_state.hasMaxSeconds()) {
        _state.ReplaceMaxSeconds(_state.maxSeconds().value + ExtraSeconds);
    } else {
        _state.ReplaceMaxMoves(_state.maxMoves().value + extraMoves);
    }
    _hud.RefreshCounter();
    // Released only after the limit has been raised, so the level does not resume with nothing
    // left.
    _pause.Release(Reason::Result);
    Sound().PlayMusic(MusicClipType::LevelMusic);
}

// ---- The ways out

LevelChoices GameplayScreen::ChoicesWith(std::function<void()> onGoOn) {
    return {.onGoOn = {*this, std::move(onGoOn)},
            .onRestart = {*this, [this] { OnRestart(); }},
            .onBackToMap = {*this, [this] { OnBackToMap(); }}};
}

void GameplayScreen::LeaveForLevel(bool restart) {
    constexpr double SecondsBeforeReturnRoad = 0.2;
    if (IsLeaving()) {
        return;
    }
    _start.map->CameBackFromGameScreen();
    // Subscribed before HideToBottom starts the leaving, so the event cannot be missed.
    OnReadyToDestroy.SubscribeOnce(*this, [this, restart](Popup&) {
        // The screen is hidden but kept for another 0.2 s, because the delayed call still reads
        // _winRecord and the level's config. Destroy must therefore come last.
        GetNode().SetActive(false);
        Delay(SecondsBeforeReturnRoad, [this, restart] {
            _start.map->PlayChestAndLevelAnim(_winRecord->NewBuckets(), _winRecord->OpenedNextLevel(),
                                              GetLevelConfig().level, restart);
            GetNode().Destroy();
        });
    });
    HideToBottom();
    Navigation().PopMenuScreen(true, false);
}

void GameplayScreen::OnBackToMap() {
    if (IsLeaving()) {
        return;
    }
    // Going back to the map ends the winning streak, while LeaveForLevel leaves it alone.
    _services.player.GetGlobals().SetLevelsWonInRow(0);
    HideToBottom();
    Navigation().PopMenuScreen(true, true);
    _start.map->CameBackFromGameScreen();
    // The map gets level 0 and no restart here, where LeaveForLevel passes the level just played.
    // The call is made at once, while this screen and its _winRecord still exist.
    _start.map->PlayChestAndLevelAnim(_winRecord->NewBuckets(), _winRecord->OpenedNextLevel(), 0, false);
}

}  // namespace glintfall
