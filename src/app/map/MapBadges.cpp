#include "app/map/MapBadges.h"

#include "online/NetworkController.h"
#include "player/Player.h"

namespace glintfall {
namespace {

bool IsWaitingChallenge(const RandomOpponentGameData& game, const Player& player) {
    const auto& friends = player.FriendsData();
    return game.IsWaitingFor(player.GetUserInfo().user.id) && friends &&
           std::ranges::find(*friends, game.creatorId, &FriendData::id) != friends->end();
}

}  // namespace

MapBadges::MapBadges(Node& node, Player& player, NetworkController& networkController, Event<>& pushReceived)
    : Behaviour(node),
      _player(player),
      _network(networkController),
      _autoRefresh(node.Attach<AutoRefresh>(pushReceived, Callback<>(*this, [this] { CheckAll(); }))) {}

template <class Answer, class... Error>
void MapBadges::Await(Scope& check, Event<const Answer&>& answered, Event<Error...>& failed, bool& flag,
                      auto isNews) {
    check.Cancel();
    answered.Subscribe(check, [this, &check, &flag, isNews](const Answer& answer) {
        check.Cancel();
        flag = isNews(answer);
        if (flag) {
            _friendRequestIcon.SetActive(true);
        }
    });
    failed.Subscribe(check, [&check, &flag](Error...) {
        check.Cancel();
        flag = false;
    });
}

void MapBadges::UpdateData() {
    _autoRefresh.Restart();
    CheckAll();
}

void MapBadges::Recheck() {
    _friendRequestIcon.SetActive(false);
    CheckAll();
}

void MapBadges::CheckHistory() {
    Await(_historyCheck, _network.MultiplayerHistotyLoaded, _network.MultiplayerHistoryLoadError,
          _activeBadges.NewLastGames, [this](const auto& games) {
              return _player.GetGlobals().ComplatedMultiplayerGames() <
                     std::ranges::count_if(games, &RandomOpponentResponse::completed);
          });
    _network.LoadMultiplayerHistory(NetworkController::AllGames);
}

void MapBadges::CheckAll() {
    CheckFriendRequests();
    CheckGameRequests();
    CheckHistory();
}

void MapBadges::CheckFriendRequests() {
    Await(_friendsCheck, _network.OnFriendsRequestRecived, _network.OnFriendsRequestRecivedError,
          _activeBadges.FriendsRequestCount, [](const auto& requests) { return !requests.empty(); });
    _network.GetFriendsRequestList();
}

void MapBadges::CheckGameRequests() {
    Await(_gamesCheck, _network.OnGetOpponents, _network.OnGetOpponentsError, _activeBadges.GameRequestCount,
          [this](const auto& games) {
              return std::ranges::any_of(
                  games, [this](const auto& game) { return IsWaitingChallenge(game, _player); });
          });
    _network.GetOpponents();
}

}  // namespace glintfall
