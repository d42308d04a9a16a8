/*
 * Fetches the friends first and the games second, then keeps the completed games and words those
 * that the filter lets through. All waiting steps share `_load`: each new step cancels it, so a
 * late answer or timer from the step before has no effect. The raw games stay in memory, which
 * lets a change of tab word them again without the network. `ItemsUpdated` or `LoadError` tells
 * the owner how a load ended.
 */
#include "versus/history/MultiplayerHistoryViewModel.h"

#include "base/Scheduler.h"
#include "online/NetworkController.h"
#include "player/Player.h"

namespace glintfall {
namespace {

bool IsPlayedBy(const RandomOpponentResponse& game, int userId) {
    return game.creatorId == userId || game.opponentId == userId;
}

}  // namespace

MultiplayerHistoryViewModel::MultiplayerHistoryViewModel(const Services& services, int friendId)
    : _services(services), _filterUsaerId(friendId) {
    LoadHistory();
}

// The friends are needed only to tell which games are against them, so the games are requested
// even if that list fails or never comes. After a failure the ids of the last good answer stay in
// use.
void MultiplayerHistoryViewModel::LoadHistory() {
    const auto onFriends = [this](const NetworkController::Friends& friends) {
        _friendIds.clear();
        std::ranges::transform(friends, std::back_inserter(_friendIds), &FriendData::id);
        RequestGames();
    };
    _load.Cancel();
    _services.networkController.GetFriendList({_load, onFriends},
                                              {_load, [this](const std::string&) { RequestGames(); }});
    // If another screen asks for the friends meanwhile, the answer goes to that screen alone.
    _services.scheduler.Delay(_load, NetworkController::DefaultTimeout + 1, [this] { RequestGames(); });
}

void MultiplayerHistoryViewModel::SetShowAllGames(bool showAllGames) {
    _showAllGames = showAllGames;
    // With nothing on show there may be no history yet, so it is loaded again. This also happens
    // on leaving a friends tab that has no games.
    _items.empty() ? LoadHistory() : UpdateHistory();
}

void MultiplayerHistoryViewModel::RequestGames() {
    NetworkController& network = _services.networkController;
    // Drops the friend answer and the timer, whichever of them did not lead here, so that one load
    // asks for the games once.
    _load.Cancel();
    const bool allGames = _filterUsaerId == NetworkController::AllGames;
    // All games and one friend's games are answered by different events, so the pair listened to
    // must match the id sent below.
    auto& loaded = allGames ? network.MultiplayerHistotyLoaded : network.FriendHistoryLoaded;
    auto& failed = allGames ? network.MultiplayerHistoryLoadError : network.FriendHistoryLoadError;
    loaded.Subscribe(_load, [this](const auto& games) { OnHistoryLoaded(games); });
    failed.Subscribe(_load, [this](const std::string& error) {
        _load.Cancel();
        LoadError.Raise(error);
    });
    network.LoadMultiplayerHistory(_filterUsaerId);
}

void MultiplayerHistoryViewModel::OnHistoryLoaded(std::vector<RandomOpponentResponse> games) {
    _load.Cancel();
    // Unfinished games enter neither the list nor the count: of 12 games with 3 still open, 9 are
    // kept and counted.
    std::erase_if(games, [](const RandomOpponentResponse& game) { return !game.completed; });
    _historyGames = std::move(games);
    // The games the player has seen are counted over the whole history; one friend's share of it says
    // nothing about the rest.
    if (_filterUsaerId == NetworkController::AllGames) {
        _services.player.GetGlobals().SetComplatedMultiplayerGames(static_cast<int>(_historyGames.size()));
    }
    UpdateHistory();
}

void MultiplayerHistoryViewModel::UpdateHistory() {
    _items.clear();
    for (const RandomOpponentResponse& game : _historyGames) {
        if (IsShown(game)) {
            _items.push_back(
                MultiplayerHistoryItemViewModel::Create(game, _services.player.GetUserInfo().user.id,
                                                        _services.terms, _services.scheduler.GetClock()));
        }
    }
    ItemsUpdated.Raise(_items);
}

bool MultiplayerHistoryViewModel::IsShown(const RandomOpponentResponse& game) const {
    // The server has filtered already, unless this is the answer to another screen's question.
    if (_filterUsaerId != NetworkController::AllGames && !IsPlayedBy(game, _filterUsaerId)) {
        return false;
    }
    // In friends mode either player may be the friend, since the player can be creator or
    // opponent. Until a friend list has arrived, no game passes.
    return _showAllGames || std::ranges::any_of(_friendIds, [&](int id) { return IsPlayedBy(game, id); });
}

}  // namespace glintfall
