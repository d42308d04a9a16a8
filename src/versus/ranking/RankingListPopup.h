// The ranking: a tier's top players, or the table from which another tier is picked.
#pragma once

#include "engine/Scene.h"
#include "ui/RowList.h"
#include "versus/LoadedListPopup.h"
#include "versus/friends/FriendRankPopup.h"
#include "versus/ranking/RankListViewModel.h"

namespace glintfall {

class RankingListPopup final : public LoadedListPopup {
public:
    // Copied into the popup, but the copy still holds references, so the objects behind them must
    // outlive the popup.
    struct Services {
        const Dialogs& dialogs;
        NetworkController& networkController;
        const Player& player;
        PictureSources pictures;
        const FriendRankPopupFactory& friendRankPopupFactory;
    };

    RankingListPopup(Node& node, const Services& services);

private:
    void OnScreenShown();
    void ShowHeading(const std::string& text);
    // Clears the list and builds it anew in whichever of the two modes the view model reports.
    void OnViewModelItemsChanged();
    void ShowPlayers();
    void ShowTiers();
    void OnError(const std::string& error);

    // Must stay above _rankListViewModel, whose initialiser reads it: members are initialised in
    // the order of declaration, so swapping the two would read a struct that is not yet built.
    const Services _services;
    RankListViewModel _rankListViewModel{_services.networkController, _services.player, GetScene().Terms()};
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _chooseRankButton = Bind<Button>("chooseRankButton");
    Text& _currentRankText = Bind<Text>("currentRankText");
    Image& _currentMedal = Bind<Image>("currentMedal");
    RowList& _list = Bind("list").Attach<RowList>();
};

using RankingListPopupFactory = PopupFactory<RankingListPopup>;

}  // namespace glintfall
