// Loads the player's finished versus games, all of them or those against one friend, and words them. A load
// of all of them also counts them as seen, which the badges of the hub and the map compare with.
#pragma once

#include <vector>

#include "base/Event.h"
#include "player/records/ServerReplies.h"
#include "versus/history/MultiplayerHistoryItemViewModel.h"

namespace glintfall {

class NetworkController;
class Player;
class Scheduler;

class MultiplayerHistoryViewModel {
public:
    struct Services {
        NetworkController& networkController;
        Player& player;
        Scheduler& scheduler;
        const Translator& terms;
    };
    using Items = std::vector<MultiplayerHistoryItemViewModel>;

    /// Starts the first load. `friendId` may be `NetworkController::AllGames`.
    MultiplayerHistoryViewModel(const Services& services, int friendId);

    /// Takes the place of a load that is under way.
    void LoadHistory();

    /// Otherwise only the games against friends.
    bool ShowAllGames() const { return _showAllGames; }
    void SetShowAllGames(bool showAllGames);

    Event<const Items&> ItemsUpdated;
    Event<const std::string&> LoadError;

private:
    void RequestGames();
    void OnHistoryLoaded(std::vector<RandomOpponentResponse> games);
    void UpdateHistory();
    bool IsShown(const RandomOpponentResponse& game) const;

    const Services _services;
    const int _filterUsaerId;
    std::vector<RandomOpponentResponse> _historyGames;
    std::vector<int> _friendIds;
    bool _showAllGames = true;
    Items _items;
    Scope _load;
};

}  // namespace glintfall
