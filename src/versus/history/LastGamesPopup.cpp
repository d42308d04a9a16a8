/*
 * Two tabs switch one view model between all games and those against friends, and the buttons are
 * drawn from the model's own flag.
 */
#include "versus/history/LastGamesPopup.h"

#include "engine/Animator.h"
#include "online/NetworkController.h"

namespace glintfall {

LastGamesPopup::LastGamesPopup(Node& node, const Services& services)
    : HistoryPopup(node, services, Pushes::Reload) {
    OnClick(_allGamesButton, [this] { SelectTab(true); });
    OnClick(_friendsButton, [this] { SelectTab(false); });
}

void LastGamesPopup::Init() {
    // Must precede `ShowTabs`, which reads the model created here.
    Load(NetworkController::AllGames);
    ShowTabs();
}

void LastGamesPopup::SelectTab(bool allGames) {
    ViewModel().SetShowAllGames(allGames);
    ShowTabs();
}

void LastGamesPopup::ShowTabs() {
    for (Button* const tab : {&_allGamesButton, &_friendsButton}) {
        // True when the tab and the flag agree: with the flag false, the friends tab gives false
        // == false and is selected.
        const bool selected = (tab == &_allGamesButton) == ViewModel().ShowAllGames();
        tab->SetInteractable(!selected);
        Animator::Of(*tab).Play(selected ? "Selected" : "Unselected");
    }
}

}  // namespace glintfall
