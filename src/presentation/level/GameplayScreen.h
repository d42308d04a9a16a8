// The screen on which a level is played. It drives the level's systems once a frame, and takes them down
// when it is destroyed.
//
//     navigation.PushMenuScreen(gameplayScreenFactory.Create(LevelStart{.level = files, .map = &map,
//                                                                       .attempt = attempt}));
#pragma once

#include <memory>
#include <optional>

#include "base/DateTime.h"
#include "ecs/Contexts.h"
#include "presentation/level/BonusCount.h"
#include "presentation/level/DropFeedback.h"
#include "presentation/level/LevelAttempt.h"
#include "presentation/level/LevelDialogs.h"
#include "presentation/level/LevelFiles.h"
#include "presentation/level/LevelPause.h"
#include "presentation/level/WinRecord.h"
#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class BoosterSelection;
class GameBoardView;
class LevelHud;
class LevelMap;
class LevelSystems;
class Random;

struct LevelStart {
    LevelFiles level;
    /// Where a single-player level returns to. A versus level needs none: its attempt pops the screen.
    LevelMap* map = nullptr;
    std::shared_ptr<LevelAttempt> attempt;
    LevelStartBoosterType boosterForUseOnStart = LevelStartBoosterType::None;
    bool isMultiplayer = false;
};

/// There is one set of contexts, so only one of these exists at a time. GameplayScreenEnd.cpp holds all that
/// follows the level's result.
class GameplayScreen final : public Popup,
                             public MovesListener,
                             public LevelResultListener,
                             public ShuffleListener {
public:
    struct Services {
        Contexts& contexts;
        LevelSystems& systems;
        Player& player;
        Random& random;
        LevelDialogs& dialogs;
    };

    static constexpr int MultiplayerGameTimeMinutes = 7;

    GameplayScreen(Node& node, const Services& services);
    void Init(LevelStart start);

    const LevelConfig& GetLevelConfig() const { return _start.level.config; }
    /// The running level: its moves, seconds and score are in `gameState`.
    const Contexts& GetContexts() const { return _services.contexts; }
    GameBoardView& BoardView() const { return _gameBoardView; }
    std::optional<LevelResult> Result() const { return _result; }
    /// Whether the level has begun, and is neither paused nor playing out a move.
    bool TakesTouch() const;

    // ---- For the attempt of a single-player level, and its dialogs

    /// Plays the banner and the bonus count, and then opens the won popup.
    void OnLevelWon();
    /// Clears and hides the board's effects, until a continue is bought.
    void OnLevelLost();
    /// The two continues: for coins, and after a rewarded ad.
    void OnAddMoves();
    void OnAddRevMoves();
    /// The level is left once, whichever of these is called and however often.
    void OnNextLevel() { LeaveForLevel(false); }
    void OnRestart() { LeaveForLevel(true); }
    void OnBackToMap();
    /// The choices of a dialog whose main button does `onGoOn`.
    LevelChoices ChoicesWith(std::function<void()> onGoOn);

    /// Pauses the level for a hint. There are no such hints, so nothing calls it.
    Task ShowIngameHintsPopup();

    void OnBackKey() override;
    bool LetsBackKeyClosePopups() const override { return false; }

private:
    void OnFirstFrame() override;
    void Tick() override;
    void OnDisposed() override;

    void InitBackground();
    void InitContexts();
    void InitControls();
    Task StartGameAfterAppearAnimation();
    Task StartCounter();
    void PlaceStartItems();
    void LogWhenReadyForAMove();

    void OnPauseButtonClicked();
    bool CanPause() const;
    void OnResume();
    void OpenBoosterShopPopup(BoosterType type);

    void OnCancelClick();
    void CheckMultiplayerGameDuration();
    /// Ends a versus level without a result, once the player has read why.
    void CallOff(std::string_view term);

    void OnMovesUpdated(int moves) override;
    void OnShuffleStartedOrFinished(bool started) override;
    Task ShowShuffle();
    void EndShuffle();

    void OnLevelCompleted(LevelResult result) override;
    Task HandOverResult();
    /// With the bonus that has not been counted yet.
    LevelWin FinalWin() const;
    void SecureWin();
    Task Celebrate();
    Task CountBonus();
    void ShowWonPopup();
    void Continue(int extraMoves);
    void LeaveForLevel(bool restart);

    const Services _services;
    GameStateContext& _state = _services.contexts.gameState;
    LevelStart _start;

    LevelHud& _hud;
    GameBoardView& _gameBoardView;
    Button& _pauseButton = Bind<Button>("pauseButton");
    Button& _cancelButton = Bind<Button>("cancelButton");
    Image& _background = Bind<Image>("background");
    Node& _countImage = Bind("countImage");
    Text& _countText = Bind<Text>("countText");
    Node& _wonObj = Bind("wonObj");

    // These need the level, and so are made by `Init`.
    BoosterSelection* _boosterSelection = nullptr;
    std::optional<DropFeedback> _dropFeedback;
    std::optional<WinRecord> _winRecord;

    LevelPause _pause{_state};
    BonusCount _bonusCount{_state};
    /// Nothing until the level has started; until then no system runs.
    std::optional<DateTime> _gameBeginTime;
    std::optional<LevelResult> _result;
    bool _startItemsPlaced = false;
    /// How many ticks in a row the board has taken touches.
    int _ticksTakingTouch = 0;
    bool _costsLife = false;
    bool _canceled = false;
    Scope _shuffle;
};

using GameplayScreenFactory = PopupFactory<GameplayScreen>;

}  // namespace glintfall
