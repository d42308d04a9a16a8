// One try at a level of the campaign. It reports to analytics, and leads on to the celebration or the lost
// popup.
#pragma once

#include "online/services/Analytics.h"
#include "popups/level/LostPopup.h"
#include "presentation/level/LevelAttempt.h"

namespace glintfall {

class CampaignAttempt final : public LevelAttempt {
public:
    struct Services {
        Analytics& analytics;
        Player& player;
        MenuNavigationController& navigation;
        const LostPopupFactory& lostPopup;
    };

    /// Reports the start.
    CampaignAttempt(const Services& services, int level);

    void OnLevelCompleted(LevelResult result, GameplayScreen& screen) override;

private:
    void Report(ProgressionStatus status) const;
    void ShowLostPopup(LevelResult result, GameplayScreen& screen) const;

    const Services _services;
    const int _level;
};

}  // namespace glintfall
