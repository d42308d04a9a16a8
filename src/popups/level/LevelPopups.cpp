/*
 * Answers the level's requests for dialogs, either by creating a popup and passing it to the
 * navigation controller or by leaving the work to `Dialogs`. The callbacks for the shop, questions
 * and notices hang on the popup's events, so they run after the player is done with it, not when
 * it is shown.
 */
#include "popups/level/LevelPopups.h"

#include "popups/dialogs/Dialogs.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

void LevelPopups::ShowPause(const LevelConfig& levelConfig, LevelChoices choices) {
    _services.navigation.ShowPopup(_services.pausePopup.Create(levelConfig, std::move(choices)), true);
}

void LevelPopups::ShowWon(const LevelWin& win, LevelChoices choices) {
    _services.navigation.ShowPopup(_services.wonPopup.Create(win, std::move(choices)), true);
}

void LevelPopups::ShowBoosterShop(BoosterType type, Callback<> onClosed) {
    BoosterShopPopup& shop = _services.boosterShop.Create(type);
    shop.Closed.Subscribe(std::move(onClosed));
    _services.navigation.ShowPopup(shop, true);
}

void LevelPopups::ShowQuestion(std::string_view term, Callback<> onSubmit, Callback<> onCancel) {
    GeneralQuestionPopup& question = _services.dialogs.ShowQuestion(term);
    // The question is already on show, but its events come only after it has slid away, so
    // subscribing now misses nothing.
    question.OnSubmitAction.Subscribe(std::move(onSubmit));
    question.OnCancelAction.Subscribe(std::move(onCancel));
}

void LevelPopups::ShowNotice(std::string_view term, Callback<> onClosed) {
    // A message popup raises `OnSubmitAction` however it was closed, so it can stand for
    // `onClosed`.
    _services.dialogs.ShowNotice(term).OnSubmitAction.Subscribe(std::move(onClosed));
}

void LevelPopups::ShowBusy(std::string_view term) {
    _services.dialogs.ShowBusy(term);
}

void LevelPopups::HideBusy() {
    _services.dialogs.HideBusy();
}

}  // namespace glintfall
