/*
 * Carries a versus game from its level to the server and back to the menu. Finishing the level
 * stores the result in `_play` and posts it; the reply opens the result popup, and a failure opens
 * an error. Those two ways and a cancelled level all end in ShowMultiplayerPopup, which leaves the
 * level and raises GameComplated.
 */
#include "versus/match/VersusMatch.h"

#include <cmath>

#include "board/MultiplayerLevelsConfig.h"
#include "online/NetworkController.h"
#include "player/Player.h"
#include "player/Saturate.h"
#include "player/SoundController.h"
#include "popups/dialogs/Dialogs.h"
#include "presentation/level/GameplayScreen.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

int VersusMatch::LevelOf(const RandomOpponentGameData& game) {
    // GetLevel gives 0 when it has no level for the rank and map. The game then falls back to map
    // 0 of the Novice rank, keeping its type, so that moves and seconds are not mixed up.
    const int level = MultiplayerLevelsConfig::GetLevel(game.playerRank, game.mapId, game.type);
    return level != 0 ? level : MultiplayerLevelsConfig::GetLevel("Novice", 0, game.type);
}

std::string_view VersusMatch::FailureTerm(std::string_view serverCode) {
    // Trying again cannot help a match that is over, nor a turn that has been played.
    return serverCode == "game_closed" ? serverCode : "";
}

VersusMatch::VersusMatch(const Services& services, int gameId, bool gameWithFriend)
    : _services(services), _gameId(gameId), _play{.gameWithFriend = gameWithFriend} {}

void VersusMatch::OnLevelCompleted(LevelResult /*result*/, GameplayScreen& screen) {
    const GameStateContext& state = screen.GetContexts().gameState;
    Player& player = _services.player;
    // Kept in `_play` because the reply comes later, and MatchOutcome::Of needs the id to tell
    // which side of the game is the player's.
    _play.userId = player.GetUserInfo().user.id;
    // Any mode other than MovesLevel is scored in seconds. The rounding below makes 12.5 seconds
    // 12, and 13.5 seconds 14.
    _play.timed = screen.GetLevelConfig().gameMode != GameMode::MovesLevel;
    // A half second goes to the even neighbour.
    _play.points =
        _play.timed ? static_cast<int>(std::nearbyint(state.seconds().value)) : state.moves().value;

    NetworkController& network = _services.networkController;
    _services.dialogs.ShowBusy();
    // Both handlers are in place before the request goes out, so that no reply can be missed.
    network.OnPostResultRandomOpponentGameCompleted.Subscribe(
        _post, [this](const RandomOpponentGameData& game) { OnGetPointsMultiplayer(game); });
    network.OnPostResultRandomOpponentGameFailed.Subscribe(
        _post, [this](const std::string& code) { OnPostFailed(code); });

    // Counted and saved before the post, so the game counts as played even if the post fails. The
    // sum stops at the largest value instead of overflowing.
    int& gamesPlayed = player.CurrentChallenge().currentVsPlayed;
    gamesPlayed = SaturatingAdd(gamesPlayed, 1);
    player.SaveUser();
    network.UpdateUserInfo(player.GetUserInfo(), {}, {});
    network.ResultRandomOpponentGame(_gameId, _play.points);
}

void VersusMatch::OnLevelCanceled(GameplayScreen& /*screen*/) {
    _services.sound.PlayMusic(MusicClipType::MapMusic);
    ShowMultiplayerPopup();
}

void VersusMatch::OnGetPointsMultiplayer(const RandomOpponentGameData& game) {
    // No music starts on this path, because MatchResultPopup does that on its first frame. The
    // cancelled and failed paths show no such popup and start it themselves.
    EndPost();
    const Callback<> onNext(*this, [this] { ShowMultiplayerPopup(); });
    _services.navigation.ShowPopup(
        _services.matchResultPopupFactory.Create(MatchOutcome::Of(game, _play, _services.terms), onNext),
        true);
}

void VersusMatch::OnPostFailed(std::string_view serverCode) {
    EndPost();
    _services.sound.PlayMusic(MusicClipType::MapMusic);
    _services.dialogs.ShowError(FailureTerm(serverCode)).OnSubmitAction.Subscribe(*this, [this] {
        ShowMultiplayerPopup();
    });
}

void VersusMatch::EndPost() {
    // Ends what OnLevelCompleted began: both handlers go, and so does the busy overlay. Each reply
    // handler calls this before it opens a popup.
    _post.Cancel();
    _services.dialogs.HideBusy();
}

void VersusMatch::ShowMultiplayerPopup() {
    _services.navigation.PopMenuScreen(false, true);
    GameComplated.Raise();
}

}  // namespace glintfall
