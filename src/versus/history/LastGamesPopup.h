// The player's finished versus games: all of them, or those against friends.
#pragma once

#include "ui/PopupFactory.h"
#include "versus/history/HistoryPopup.h"

namespace glintfall {

class LastGamesPopup final : public HistoryPopup, public IClosed {
public:
    LastGamesPopup(Node& node, const Services& services);

    void Init();

private:
    void OnDisposed() override { Closed.Raise(*this); }
    void SelectTab(bool allGames);
    void ShowTabs();

    Button& _allGamesButton = Bind<Button>("allGamesButton");
    Button& _friendsButton = Bind<Button>("friendsButton");
};

using LastGamesPopupFactory = PopupFactory<LastGamesPopup>;

}  // namespace glintfall
