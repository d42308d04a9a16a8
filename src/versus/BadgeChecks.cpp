#include "versus/BadgeChecks.h"

#include "online/NetworkController.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// Answers with `judge` of the next success (if it has a verdict), or with `ifFailed` (if it is given) at the
/// next failure.
void AwaitAnswer(Scope& scope, auto& success, auto& failure, Callback<bool> answer, auto judge,
                 std::optional<bool> ifFailed) {
    scope.Cancel();
    success.Subscribe(scope, [&scope, answer, judge](const auto& list) {
        scope.Cancel();
        if (const std::optional<bool> verdict = judge(list)) {
            answer(*verdict);
        }
    });
    failure.Subscribe(scope, [&scope, answer, ifFailed](const auto&...) {
        scope.Cancel();
        if (ifFailed) {
            answer(*ifFailed);
        }
    });
}

}  // namespace

bool IsWaitingChallenge(const RandomOpponentGameData& game, const Player& player) {
    // The server's word, and not the friends that this device has heard of last: it ends the challenges of a
    // friendship that ends.
    return game.fromFriendRequest && game.IsWaitingFor(player.GetUserInfo().user.id);
}

void BadgeChecks::CheckFriendRequests(Callback<bool> answer, std::optional<bool> ifFailed) {
    AwaitAnswer(
        _friendRequests, _network.OnFriendsRequestRecived, _network.OnFriendsRequestRecivedError, answer,
        [](const auto& requests) { return !requests.empty(); }, ifFailed);
    _network.GetFriendsRequestList();
}

void BadgeChecks::CheckGamesRequests(Callback<bool> answer, std::optional<bool> ifFailed) {
    AwaitAnswer(
        _gameRequests, _network.OnGetOpponents, _network.OnGetOpponentsError, answer,
        [this](const auto& games) {
            return std::ranges::any_of(
                games, [this](const auto& game) { return IsWaitingChallenge(game, _player); });
        },
        ifFailed);
    _network.GetOpponents();
}

void BadgeChecks::CheckHistory(Callback<bool> answer, std::optional<bool> ifEmpty,
                               std::optional<bool> ifFailed) {
    AwaitAnswer(
        _history, _network.MultiplayerHistotyLoaded, _network.MultiplayerHistoryLoadError, answer,
        [this, ifEmpty](const auto& games) {
            const auto completed = std::ranges::count(games, true, &RandomOpponentResponse::completed);
            return games.empty() ? ifEmpty : completed > _player.GetGlobals().ComplatedMultiplayerGames();
        },
        ifFailed);
    _network.LoadMultiplayerHistory(NetworkController::AllGames);
}

}  // namespace glintfall
