/*
 * Runs a level from the screen's appearance up to its result. Init fills the contexts before it
 * initialises the systems, and the task started when the popup has been shown sets _gameBeginTime,
 * from which point Tick drives the systems. Holds on _pause are kept by reason, so a shuffle
 * ending does not release the hold of an open dialog. Once _result or _canceled is set, new
 * shuffles and the versus time limit are ignored.
 */
#include "presentation/level/GameplayScreen.h"

#include "base/Log.h"
#include "board/LevelSystems.h"
#include "chain/Chain.h"
#include "engine/Scene.h"
#include "player/Eras.h"
#include "player/Milestones.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "presentation/board/GameBoardView.h"
#include "presentation/board/InputController.h"
#include "presentation/hud/LevelHud.h"
#include "presentation/level/BoosterSelection.h"
#include "presentation/level/StartPlacement.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

using Reason = LevelPause::Reason;

GameplayScreen::GameplayScreen(Node& node, const Services& services)
    : Popup(node, {.isMenuScreen = true}),
      _services(services),
      _hud(node.Attach<LevelHud>()),
      _gameBoardView(Bind("gameBoard").Attach<GameBoardView>(services.contexts, _hud)) {
    // The task reads the level's config, so Init has to be called before the popup has been shown.
    OnPopupShown.SubscribeOnce(*this, [this] { StartTask(StartGameAfterAppearAnimation()); });
    OnClick(_pauseButton, [this] { OnPauseButtonClicked(); });
    OnClick(_cancelButton, [this] { OnCancelClick(); });
}

void GameplayScreen::Init(LevelStart start) {
    _start = std::move(start);
    InitBackground();
    InitContexts();
    _hud.InitMission(GetLevelConfig());
    _services.systems.Initialize();
    _hud.Init(_services.contexts);
    InitControls();
    // A versus level may come without a map, so the map is dereferenced only here. In versus
    // _winRecord therefore stays empty, and code that uses it must be for single-player levels or
    // check it first.
    if (!_start.isMultiplayer) {
        _winRecord.emplace(_services.player, *_start.map, GetLevelConfig().level);
    }
}

bool GameplayScreen::TakesTouch() const {
    // The rainbow stain sets off only when the move has ended.
    const bool nothingMoves = _services.contexts.game.GetGroup(GameMatcher::TargetPosition).IsEmpty();
    return _startItemsPlaced && nothingMoves && !_state.isShuffle() && !IsBoardBusy(_services.contexts);
}

void GameplayScreen::OnBackKey() {
    // Back does what a click on the mode's own button does, with the same checks. After a result
    // it does nothing, in line with the two buttons, which OnLevelCompleted turns off.
    if (!_result) {
        (_start.isMultiplayer ? _cancelButton : _pauseButton).Clicked.Raise();
    }
}

void GameplayScreen::OnFirstFrame() {
    Sound().PlayMusic(MusicClipType::LevelMusic);
}

void GameplayScreen::Tick() {
    if (!_gameBeginTime) {
        return;
    }
    _pause.Enforce();
    _services.systems.Execute();
    _services.systems.Cleanup();
    // Tried each tick until the board has appeared and is not refilling. PlaceStartItems sets the
    // flag, so it happens once, and TakesTouch stays false until then.
    if (!_startItemsPlaced && _state.isIntroAnimationCompleted() && _state.isInitialize() &&
        !_state.isGameBoardRefill()) {
        PlaceStartItems();
    }
    if (_start.isMultiplayer) {
        CheckMultiplayerGameDuration();
    }
    LogWhenReadyForAMove();
}

void GameplayScreen::OnDisposed() {
    // The life is charged when the screen goes, not when a move is made. Leaving before the first
    // move costs nothing, and neither does a win, because SecureWin clears the flag.
    if (_costsLife) {
        _services.player.SetLives(_services.player.Lives() - 1);
    }
    // A shuffle may still be showing its busy sign, which has to go before the screen does.
    EndShuffle();
    _services.systems.Close();
}

// ---- The start

void GameplayScreen::InitBackground() {
    const auto& backgrounds = _background.Data().sprites;
    // Sprites are keyed by the era's index as text, so index 2 looks for "2". Without an entry the
    // background keeps the sprite it has.
    const auto found = backgrounds.find(std::to_string(Eras::IndexOf(GetLevelConfig().level)));
    if (found != backgrounds.end()) {
        _background.SetSprite(found->second);
    }
}

void GameplayScreen::InitContexts() {
    Contexts& contexts = _services.contexts;
    contexts.game.SetLevelConfig(std::make_shared<LevelConfig>(GetLevelConfig()));  // a tutorial writes to it
    contexts.game.SetGridConfig(_start.level.grid);
    contexts.game.SetGameBoardView(&_gameBoardView);
    _state.SetMultiplayer(_start.isMultiplayer);
    _state.SetPauseAllowed(true);

    contexts.listeners.CreateEntity().AddMovesListener(this);
    contexts.listeners.CreateEntity().AddLevelResultListener(this);
    contexts.listeners.CreateEntity().AddShuffleListener(this);
    _dropFeedback.emplace(contexts.listeners, GetScene().GetScheduler(), Sound(), _services.player);
}

void GameplayScreen::InitControls() {
    constexpr int FirstLevelWithBoosterBar = 7;
    _gameBoardView.GetNode().Attach<InputController>(_services.contexts, _gameBoardView);
    _pauseButton.SetActive(!_start.isMultiplayer);
    _cancelButton.SetActive(_start.isMultiplayer);

    _boosterSelection =
        &GetNode().Attach<BoosterSelection>(_services.contexts, _services.player, GetLevelConfig());
    _boosterSelection->OutOfStock.Subscribe(*this, [this](BoosterType type) { OpenBoosterShopPopup(type); });
    // The bar is hidden rather than left out, because OnLevelCompleted calls Deselect on
    // _boosterSelection in versus and tutorial levels too.
    if (_start.isMultiplayer || GetLevelConfig().level < FirstLevelWithBoosterBar ||
        !_start.level.grid->tutorial.empty()) {
        _boosterSelection->HideBar();
    }
}

Task GameplayScreen::StartGameAfterAppearAnimation() {
    if (GetLevelConfig().gameMode == GameMode::TimeLevel) {
        co_await StartCounter();
    }
    // This lets Tick run the systems. The versus time limit is measured from here as well.
    _gameBeginTime = GetScene().GetClock().UtcNow();
    _state.SetPaused(true);  // until the board has appeared
}

Task GameplayScreen::StartCounter() {
    constexpr float Overshoot = 1.1f;
    _countImage.SetScale(0.1f);
    _countImage.SetActive(true);
    _countText.SetText("3");
    // The image takes 0.5 s to pop in, the digits stand for a second each and the image shrinks in
    // 0.3 s, so a timed level begins about 3.8 s after the popup has been shown. The sound waits
    // for the pop-in, to start together with the digits.
    co_await Play(Tween::Scale(_countImage, Overshoot, 0.3f).Then(Tween::Scale(_countImage, 1, 0.2f)))
        .Ended();

    Sound().PlaySound(AudioClipType::Countdown);
    for (const char* digit : {"3", "2", "1"}) {
        _countText.SetText(digit);
        co_await Seconds(1);
    }
    co_await Play(Tween::Scale(_countImage, Overshoot, 0.2f).Then(Tween::Scale(_countImage, 0, 0.1f)))
        .Ended();
    _countImage.SetActive(false);
}

void GameplayScreen::PlaceStartItems() {
    _startItemsPlaced = true;
    GameContext& game = _services.contexts.game;
    Player& player = _services.player;
    StartPlacement::PlaceBoosters(game, _services.random, player, _start.boosterForUseOnStart);
    // The reward follows the count of levels won in a row, which OnBackToMap sets to zero.
    if (player.CurrentLevel() >= Milestones::FirstStreakLevel) {
        StartPlacement::PlaceStreakReward(game, _services.random, player.GetGlobals().LevelsWonInRow());
    }
}

/// The log tells when each move can be made, so that a run can be followed from outside: by someone reading
/// the log beside a game that was seeded with --seed, or by a program that plays the window.
void GameplayScreen::LogWhenReadyForAMove() {
    // A system hears of what a later one did only in the next tick, so one quiet tick proves nothing.
    constexpr int QuietTicksNeeded = 3;
    // One tick that takes no touch starts the count again. Comparing for equality logs the line
    // once in each quiet stretch instead of on every tick after the third. With 4 moves made, it
    // names move 5.
    _ticksTakingTouch = TakesTouch() ? _ticksTakingTouch + 1 : 0;
    if (_ticksTakingTouch == QuietTicksNeeded && !_result) {
        Log::Info("The board is ready for move {}", _state.moves().value + 1);
    }
}

// ---- Pauses

void GameplayScreen::OnPauseButtonClicked() {
    if (!CanPause()) {
        return;
    }
    _pause.Hold(Reason::Dialog);
    Sound().PlayMusic(MusicClipType::MapMusic);
    _services.dialogs.ShowPause(GetLevelConfig(), ChoicesWith([this] { OnResume(); }));
}

bool GameplayScreen::CanPause() const {
    const GameContext& game = _services.contexts.game;
    // A pause is refused while a booster is pressed, positions are marked for destruction or drops
    // are selected, so the dialog never opens in the middle of a move being aimed.
    const bool isAiming = game.hasPositionsToDestroy() || CountPressedBoosters(_state) > 0 ||
                          !game.GetGroup(GameMatcher::Selected).IsEmpty();
    return _gameBeginTime && !isAiming && _state.isPauseAllowed() && !_state.hasLevelResult() &&
           !_pause.IsHeldFor(Reason::Dialog);
}

void GameplayScreen::OnResume() {
    Sound().PlayMusic(MusicClipType::LevelMusic);
    _pause.Release(Reason::Dialog);
}

void GameplayScreen::OpenBoosterShopPopup(BoosterType type) {
    // CanPause is not asked here: OutOfStock is raised only after BoosterSelection has found the
    // board idle.
    _pause.Hold(Reason::Dialog);
    _services.dialogs.ShowBoosterShop(type, {*this, [this] { _pause.Release(Reason::Dialog); }});
}

Task GameplayScreen::ShowIngameHintsPopup() {
    constexpr double SecondsBeforeHint = 0.5;
    _state.SetPaused(true);
    co_await Seconds(SecondsBeforeHint);
}

// ---- Versus

void GameplayScreen::OnCancelClick() {
    if (!_state.isPauseAllowed() || _pause.IsHeldFor(Reason::Dialog)) {
        return;
    }
    _pause.Hold(Reason::Dialog);
    // Giving up keeps the Dialog hold, so the level does not run on behind the closing screen.
    // _canceled is set before the attempt is told, so a result that still arrives is ignored by
    // OnLevelCompleted. Only the other answer releases the hold.
    const auto giveUp = [this] {
        _canceled = true;
        _start.attempt->OnLevelCanceled(*this);
    };
    _services.dialogs.ShowQuestion("close_multiplayer", {*this, giveUp},
                                   {*this, [this] { _pause.Release(Reason::Dialog); }});
}

void GameplayScreen::CheckMultiplayerGameDuration() {
    // This is clock time since the start, so pauses use it up too. At exactly seven minutes the
    // level still goes on; it is called off on the first tick after that.
    const TimeSpan played = GetScene().GetClock().UtcNow() - *_gameBeginTime;
    // A question that is sliding away has been answered, and that answer comes first.
    if (played <= TimeSpan::FromMinutes(MultiplayerGameTimeMinutes) || _result || _canceled ||
        Navigation().IsInTransition()) {
        return;
    }
    if (_pause.IsHeldFor(Reason::Dialog)) {
        Navigation().HidePopup(true, false);  // there is nothing left to give up
    }
    CallOff("multi_time_is_up");
}

void GameplayScreen::CallOff(std::string_view term) {
    // Set at once, although the attempt hears of it only from the notice's callback. Until then it
    // keeps the next ticks from calling the level off again.
    _canceled = true;
    _pause.Hold(Reason::Dialog);
    _services.dialogs.ShowNotice(term, {*this, [this] { _start.attempt->OnLevelCanceled(*this); }});
}

// ---- What the level reports

void GameplayScreen::OnMovesUpdated(int moves) {
    // The bonus count raises the move counter as well. Without this return its steps would set
    // _costsLife again after SecureWin had cleared it, and a won level would cost a life.
    if (_result == LevelResult::Won) {
        return;  // these are the bonus count's
    }
    _costsLife = moves > 0 && !_start.isMultiplayer;
    _hud.ShowHint(_start.level.grid->StepAt(moves));
}

void GameplayScreen::OnShuffleStartedOrFinished(bool started) {
    // The news that a shuffle has finished needs no answer here, because ShowShuffle watches the
    // state itself. A new start cancels the task of an earlier shuffle, so that two never run side
    // by side.
    if (started && !_result && !_canceled) {
        _shuffle.Cancel();
        StartTask(_shuffle, ShowShuffle());
    }
}

Task GameplayScreen::ShowShuffle() {
    constexpr double ShortestSeconds = 0.5;
    _pause.Hold(Reason::Shuffle);
    Sound().PlaySound(AudioClipType::Shuffle);
    _services.dialogs.ShowBusy("shuffle");
    // The busy sign stays for at least half a second: a shuffle of 0.1 s shows it for 0.5 s, one
    // of 2 s for about 2 s.
    co_await Seconds(ShortestSeconds);
    co_await Until([this] { return !_state.isShuffle(); });
    EndShuffle();
}

void GameplayScreen::EndShuffle() {
    // Called at the end of ShowShuffle, before a result is handed over and on disposal. The hold
    // shows whether there is anything to undo, so a further call does nothing.
    if (_pause.IsHeldFor(Reason::Shuffle)) {
        _shuffle.Cancel();
        _services.dialogs.HideBusy();
        _pause.Release(Reason::Shuffle);
    }
}

}  // namespace glintfall
