// What the ranking shows: the top players of one tier, or the table of tiers.
#pragma once

#include <string>
#include <vector>

#include "base/Event.h"
#include "player/records/ServerReplies.h"

namespace glintfall {

class NetworkController;
class Player;
class Translator;

struct RankItemViewModel {
    std::string RankName;
    /// "400 - 1199", or "12000+".
    std::string DiapasonPoints;
};

struct UsersItemViewModel {
    /// With the place: "3. Ann".
    std::string PlayerName;
    /// Whether this is the player's own row.
    bool IsSelectedText = false;
    UserDataResponse User;
};

class RankListViewModel final : public Owner {
public:
    /// Starts on the player's own tier, and loads nothing yet.
    RankListViewModel(NetworkController& networkController, const Player& player, const Translator& terms);

    const std::string& CurrentRank() const { return _currentRank; }
    /// Loads that tier's top players and, in the player's own tier, the player's place.
    void SetCurrentRank(std::string rankName);
    /// Changes to the table of tiers.
    void LoadRanks();
    /// Whichever of the two lists is shown.
    void RefreshList() { _isActiveTopUsersList ? LoadTopUsers() : LoadRanks(); }

    bool IsActiveTopUsersList() const { return _isActiveTopUsersList; }
    const std::vector<UsersItemViewModel>& UsersItems() const { return _userItems; }
    static std::vector<RankItemViewModel> RanksItems();

    Event<> StartUpdate;
    Event<> ItemsChanged;
    /// With the heading: the tier's name, and later also the player's place.
    Event<const std::string&> CurrentRankChanged;
    Event<const std::string&> OnError;

private:
    void LoadUserRank();
    void LoadTopUsers();
    void OnLoadedTopUsers(const std::vector<UserDataResponse>& users);

    NetworkController& _networkController;
    const Player& _player;
    const Translator& _terms;
    std::vector<UsersItemViewModel> _userItems;
    std::string _currentRank;
    bool _isActiveTopUsersList = true;
    Scope _userRankLoad;
    Scope _topListLoad;
};

}  // namespace glintfall
