#include "versus/BadgeChecks.h"

#include "online/NetworkController.h"
#include "player/Player.h"

namespace glintfall {
namespace {

/// Answers with `judge` of the next success (if it has a verdict), or with no at the next failure.
void AwaitAnswer(Scope& scope, auto& success, auto& failure, Callback<bool> answer, auto judge) {
    scope.Cancel();
    success.Subscribe(scope, [&scope, answer, judge](const auto& list) {
        scope.Cancel();
        if (const std::optional<bool> verdict = judge(list)) {
            answer(*verdict);
        }
    });
    failure.Subscribe(scope, [&scope, answer](const auto&...) {
        scope.Cancel();
        answer(false);
    });
}

bool IsWaitingChallenge(const RandomOpponentGameData& game, const Player& player) {
    return game.IsWaitingFor(player.GetUserInfo().user.id) && player.IsFriend(game.creatorId);
}

}  // namespace

void BadgeChecks::CheckFriendRequests(Callback<bool> answer) {
    AwaitAnswer(_friendRequests, _network.OnFriendsRequestRecived, _network.OnFriendsRequestRecivedError,
                answer, [](const auto& requests) { return !requests.empty(); });
    _network.GetFriendsRequestList();
}

void BadgeChecks::CheckGamesRequests(Callback<bool> answer) {
    AwaitAnswer(_gameRequests, _network.OnGetOpponents, _network.OnGetOpponentsError, answer,
                [this](const auto& games) {
                    return std::ranges::any_of(
                        games, [this](const auto& game) { return IsWaitingChallenge(game, _player); });
                });
    _network.GetOpponents();
}

void BadgeChecks::CheckHistory(Callback<bool> answer, std::optional<bool> ifEmpty) {
    AwaitAnswer(
        _history, _network.MultiplayerHistotyLoaded, _network.MultiplayerHistoryLoadError, answer,
        [this, ifEmpty](const auto& games) {
            const auto completed = std::ranges::count(games, true, &RandomOpponentResponse::completed);
            return games.empty() ? ifEmpty : completed > _player.GetGlobals().ComplatedMultiplayerGames();
        });
    _network.LoadMultiplayerHistory(NetworkController::AllGames);
}

}  // namespace glintfall
