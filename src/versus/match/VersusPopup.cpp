/*
 * Leads from the meeting of two players to their level. Init fills both cards and starts a
 * count-down task, which ends by asking the server to start the game; the reply either launches
 * the level or shows an error. The back key can pause the count-down with a question, through
 * `_askedAt` and `_secondEnds`. Hiding the popup cancels the task.
 */
#include "versus/match/VersusPopup.h"

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "online/NetworkController.h"
#include "player/Player.h"
#include "player/SoundController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"
#include "versus/hub/VersusGate.h"

namespace glintfall {

VersusPopup::VersusPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    // Otherwise a count that ends while the popup slides away would leave a busy overlay that nobody hides.
    OnBeginHideToBot.Subscribe(*this, [this] {
        _countDown.Cancel();
        _counting = false;
    });
}

void VersusPopup::Init(const RandomOpponentGameData& game, bool gameWithFriend, Callback<> onGameComplated) {
    _gameWithFriend = gameWithFriend;
    // Read once from the record as it was before the start; the back key relies on it during the
    // count-down.
    _leavingCosts = !game.IsWaitingFor(_services.match.player.GetUserInfo().user.id);
    _onGameComplated = std::move(onGameComplated);
    _playerView.Init({game.playerName, game.playerPoints, game.playerWon, game.playerRank,
                      game.playerBestRank, game.playerAvatar, game.playerFBId});
    _opponentView.Init({game.opponetName, game.opponentPoints, game.opponentWon, game.opponentRank,
                        game.opponentBestRank, game.opponentAvatar, game.opponentFBId});
    // Set before the task starts, so that the back key finds the count-down running from the
    // outset.
    _counting = true;
    StartTask(_countDown, StartGameCountDown(game.gameId));
}

Task VersusPopup::StartGameCountDown(int gameId) {
    // One second for the picture of the two players, then one for each digit: the request goes out
    // after about four seconds, not counting pauses.
    co_await CountSecond();
    _versusImage.SetActive(false);
    Sound().PlaySound(AudioClipType::Countdown);
    for (const char* digit : {"3", "2", "1"}) {
        _counter.SetText(digit);
        Animator::Of(_counter).Play("Beat");
        co_await CountSecond();
    }
    _counter.SetText("0");
    // From here the back key closes in the ordinary way, without the question.
    _counting = false;
    RequestStart(gameId);
}

Task VersusPopup::CountSecond() {
    // As a timed wait allows for the rounding of frame times.
    constexpr double Tolerance = 1e-6;
    // The end is a member and not a local, because AskToLeave moves it while this task waits.
    _secondEnds = Now() + 1;
    co_await Until([this] { return !_askedAt && Now() + Tolerance >= _secondEnds; });
}

double VersusPopup::Now() const {
    return GetScene().GetClock().Time();
}

void VersusPopup::OnBackKey() {
    // Both conditions matter: a player who loses nothing by leaving is not asked, and neither is
    // one whose count-down is over.
    if (_leavingCosts && _counting) {
        AskToLeave();
    } else {
        Popup::OnBackKey();
    }
}

void VersusPopup::AskToLeave() {
    // Setting this is what halts CountSecond. If the player chooses to leave, it stays set, so the
    // count cannot run on while the popup closes.
    _askedAt = Now();
    GeneralQuestionPopup& question = _services.match.dialogs.ShowQuestion("close_multiplayer");
    question.OnSubmitAction.Subscribe(*this, [this] { Close(); });
    question.OnCancelAction.Subscribe(*this, [this] {
        // Moves the end by the length of the pause. If a second ends at 11.0, the question opens
        // at 10.4 and is cancelled at 15.4, the end becomes 16.0, and the 0.6 seconds that were
        // left are still left.
        _secondEnds += Now() - *_askedAt;
        _askedAt.reset();
    });
}

void VersusPopup::RequestStart(int gameId) {
    NetworkController& network = _services.match.networkController;
    network.OnStartRandomOpponentGameCompleted.Subscribe(
        _startRequest, [this](const RandomOpponentGameData& game) {
            // The game is captured by value, since WhenInFront may run this long after the event's
            // reference has gone.
            EndRequest([this, game] { StartRandomOpponentGame(game); });
        });
    network.OnStartRandomOpponentGameFailed.Subscribe(_startRequest, [this](const std::string& code) {
        EndRequest([this, code] { ShowStartFailure(code); });
    });
    _services.match.dialogs.ShowBusy();
    network.StartRandomOpponentGame(gameId);
}

void VersusPopup::EndRequest(std::function<void()> then) {
    _startRequest.Cancel();
    _services.match.dialogs.HideBusy();
    WhenInFront(*this, std::move(then));
}

void VersusPopup::StartRandomOpponentGame(const RandomOpponentGameData& game) {
    std::optional<LevelFiles> level = LevelFiles::Load(_services.resources, VersusMatch::LevelOf(game));
    // The server has agreed to start, but there is no level to play. The empty code gives the
    // usual error text.
    if (!level) {
        ShowStartFailure();
        return;
    }
    const auto match = std::make_shared<VersusMatch>(_services.match, game.gameId, _gameWithFriend);
    match->GameComplated.Subscribe(_onGameComplated);
    GameplayScreen& screen = _services.gameplayScreenFactory.Create(
        LevelStart{.level = std::move(*level), .attempt = match, .isMultiplayer = true});
    // This popup goes before the level screen is pushed.
    Navigation().HidePopup(true, false);
    Navigation().PushMenuScreen(screen);
    // Reached once the level is loaded and its screen pushed, so a failed start uses up none of
    // the day's free games.
    VersusGate::CountGame(_services.match.player.GetGlobals());
}

void VersusPopup::ShowStartFailure(std::string_view serverCode) {
    // The error takes this popup's place, so the player does not come back to a finished
    // count-down.
    Navigation().HidePopupAndOpen(_services.match.dialogs.CreateError(VersusMatch::FailureTerm(serverCode)),
                                  false);
}

}  // namespace glintfall
