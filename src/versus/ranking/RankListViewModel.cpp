/*
 * Feeds the ranking view with either the top players of a tier or the table of tiers. Choosing a
 * tier starts a load of its players and, for the player's own tier, a second load of the player's
 * place. Answers come through network events and go on to the view as events of this class.
 * `_isActiveTopUsersList` records which list was filled last, and RefreshList follows it.
 */
#include "versus/ranking/RankListViewModel.h"

#include <functional>
#include <map>

#include "base/Text.h"
#include "base/Translator.h"
#include "online/NetworkController.h"
#include "player/Player.h"
#include "versus/ranking/RankTiers.h"

namespace glintfall {

RankListViewModel::RankListViewModel(NetworkController& networkController, const Player& player,
                                     const Translator& terms)
    : _networkController(networkController),
      _player(player),
      _terms(terms),
      _currentRank(player.GetUserInfo().user.level) {
    // A player without a tier yet starts on the first one in the table, so the current rank is not
    // left empty.
    if (_currentRank.empty()) {
        _currentRank = RanksNames.front().name;
    }
}

void RankListViewModel::SetCurrentRank(std::string rankName) {
    _currentRank = std::move(rankName);
    _userRankLoad.Cancel();  // a late answer would put the player's place under another tier's name
    // The server's answer is about the player alone, so it belongs under no other tier's heading.
    if (_currentRank == _player.GetUserInfo().user.level) {
        LoadUserRank();
    }
    // The plain name serves as the heading until the answer with the place arrives.
    CurrentRankChanged.Raise(_currentRank);
    LoadTopUsers();
}

void RankListViewModel::LoadRanks() {
    // Needs no request: the tiers are a fixed table, and RanksItems builds the rows when asked.
    _isActiveTopUsersList = false;
    ItemsChanged.Raise();
}

std::vector<RankItemViewModel> RankListViewModel::RanksItems() {
    std::vector<RankItemViewModel> items;
    items.reserve(RanksNames.size());
    for (const RankTier& tier : RanksNames) {
        items.push_back({std::string(tier.name), tier.maximum == RankTier::OpenEnded
                                                     ? fmt::format("{}+", tier.minimum)
                                                     : fmt::format("{} - {}", tier.minimum, tier.maximum)});
    }
    return items;
}

void RankListViewModel::LoadUserRank() {
    _networkController.LoadedUserRank.Subscribe(_userRankLoad, [this](const UserDataResponse& user) {
        // Both handlers share this scope, so whichever answer comes first removes the pair.
        _userRankLoad.Cancel();
        CurrentRankChanged.Raise(FormatText(_terms.Get("your_rank"), _currentRank, user.rank));
    });
    _networkController.LoadUserRankError.Subscribe(_userRankLoad, [this](const std::string&) {
        _userRankLoad.Cancel();
        // Without a place, the heading falls back to the tier's name.
        CurrentRankChanged.Raise(_currentRank);
    });
    _networkController.LoadUserRank();
}

void RankListViewModel::LoadTopUsers() {
    StartUpdate.Raise();
    // Removes the handlers of a load still under way, so that one pair at most is listening.
    _topListLoad.Cancel();
    _networkController.LoadedTopList.Subscribe(_topListLoad, [this](const auto& users) {
        _topListLoad.Cancel();
        OnLoadedTopUsers(users);
    });
    _networkController.LoadTopListError.Subscribe(_topListLoad, [this](const std::string& error) {
        _topListLoad.Cancel();
        // Rows of the tier shown before must not remain under the new heading.
        _userItems.clear();
        OnError.Raise(error);
    });
    _networkController.LoadTopList(_currentRank);
}

void RankListViewModel::OnLoadedTopUsers(const std::vector<UserDataResponse>& users) {
    // Equal scores keep the server's order.
    std::multimap<int, const UserDataResponse*, std::greater<>> byScore;
    for (const UserDataResponse& user : users) {
        // The map holds pointers into `users`, which is fine because it ends with this call; the
        // rows below take copies.
        byScore.emplace(user.score, &user);
    }
    // Set before ItemsChanged, so that a listener asking which list is active gets the right
    // answer.
    _isActiveTopUsersList = true;
    _userItems.clear();
    for (const auto& [score, user] : byScore) {
        // The place is the number of rows so far plus one. Scores of 50, 70 and 50 give 70 place
        // 1, then the two 50s places 2 and 3, so equal scores do not share a place.
        _userItems.push_back({.PlayerName = fmt::format("{}. {}", _userItems.size() + 1, user->username),
                              .IsSelectedText = user->id == _player.GetUserInfo().user.id,
                              .User = *user});
    }
    ItemsChanged.Raise();
}

}  // namespace glintfall
