/*
 * Switches one list between a tier's players and the table of tiers. The view model drives it: the
 * rank button loads the tiers, clicking a tier sets the current rank, and the results come back as
 * events that redraw the heading or rebuild the rows. StartUpdate raises the busy sign, and a
 * heading change, a player list or an error takes it down.
 */
#include "versus/ranking/RankingListPopup.h"

#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"
#include "versus/ranking/RankTiers.h"
#include "versus/ranking/RankingListComponent.h"

namespace glintfall {

RankingListPopup::RankingListPopup(Node& node, const Services& services)
    : LoadedListPopup(node), _services(services) {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_chooseRankButton, [this] { _rankListViewModel.LoadRanks(); });
    OnPopupShown.SubscribeOnce(*this, [this] { OnScreenShown(); });
    ShowHeading(_rankListViewModel.CurrentRank());
}

void RankingListPopup::OnScreenShown() {
    _rankListViewModel.CurrentRankChanged.Subscribe(*this, [this](const std::string& text) {
        _services.dialogs.HideBusy();
        ShowHeading(text);
    });
    _rankListViewModel.StartUpdate.Subscribe(*this, [this] { _services.dialogs.ShowBusy(); });
    _rankListViewModel.ItemsChanged.Subscribe(*this, [this] { OnViewModelItemsChanged(); });
    _rankListViewModel.OnError.Subscribe(*this, [this](const std::string& error) { OnError(error); });
    // Comes after the subscriptions, so that events raised by this call find their handlers in
    // place.
    _rankListViewModel.SetCurrentRank(_rankListViewModel.CurrentRank());
}

void RankingListPopup::ShowHeading(const std::string& text) {
    _currentRankText.SetText(text);
    // The medal follows the view model's rank and not the text passed in, so a text that is no
    // tier name does not drop it to the lowest medal.
    _currentMedal.SetSprite(MedalOf(_rankListViewModel.CurrentRank()));
}

void RankingListPopup::OnViewModelItemsChanged() {
    _list.Clear();
    if (_rankListViewModel.IsActiveTopUsersList()) {
        ShowPlayers();
        _services.dialogs.HideBusy();
    } else {
        ShowTiers();
    }
}

void RankingListPopup::ShowPlayers() {
    if (_rankListViewModel.UsersItems().empty()) {
        _list.AddNotice("no_players_in_rank");
    }
    for (const UsersItemViewModel& item : _rankListViewModel.UsersItems()) {
        auto& row = _list.Add(item.IsSelectedText ? "Ranking/OwnRow" : "Ranking/PlayerRow")
                        .Attach<RankingListComponent>(_services.pictures);
        row.Init(item);
        // The handler keeps its own copy of the user, because it runs after the loop's reference
        // is gone.
        OnClick(row, row.GetButton(), [this, user = item.User] {
            Navigation().ShowPopup(_services.friendRankPopupFactory.Create(user), true);
        });
    }
}

void RankingListPopup::ShowTiers() {
    for (const RankItemViewModel& item : RankListViewModel::RanksItems()) {
        auto& row = _list.Add("Ranking/TierRow").Attach<RankingListComponent>(_services.pictures);
        row.Init(item);
        OnClick(row, row.GetButton(),
                [this, name = item.RankName] { _rankListViewModel.SetCurrentRank(name); });
    }
}

void RankingListPopup::OnError(const std::string& error) {
    _list.Clear();
    _services.dialogs.HideBusy();
    ReportLoadError(_services.dialogs, error);
}

}  // namespace glintfall
