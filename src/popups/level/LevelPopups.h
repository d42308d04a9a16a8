// The level screen's dialogs, made of the popups of this folder.
#pragma once

#include "popups/level/PausePopup.h"
#include "popups/level/WonPopup.h"
#include "popups/shops/BoosterShopPopup.h"

namespace glintfall {

// Implements the level's dialog interface with the game's popups, so code that uses `LevelDialogs`
// need not know their classes. Pause, won and shop popups come from their factories and go to the
// navigation controller, while questions, notices and the busy overlay go through `Dialogs`. It
// holds only references to its services, which must outlive it, and does not keep track of the
// popups it opens.
class LevelPopups final : public LevelDialogs {
public:
    struct Services {
        MenuNavigationController& navigation;
        const Dialogs& dialogs;
        const PausePopupFactory& pausePopup;
        const WonPopupFactory& wonPopup;
        const BoosterShopPopupFactory& boosterShop;
    };

    explicit LevelPopups(const Services& services) : _services(services) {}

    void ShowPause(const LevelConfig& levelConfig, LevelChoices choices) override;
    void ShowWon(const LevelWin& win, LevelChoices choices) override;
    void ShowBoosterShop(BoosterType type, Callback<> onClosed) override;
    void ShowQuestion(std::string_view term, Callback<> onSubmit, Callback<> onCancel) override;
    void ShowNotice(std::string_view term, Callback<> onClosed) override;
    void ShowBusy(std::string_view term) override;
    void HideBusy() override;

private:
    const Services _services;
};

}  // namespace glintfall
