/*
 * Follows one try at a campaign level, from the start event sent by the constructor to the result.
 * A win is reported and handed to the screen. A loss also updates the player's level data and then
 * opens the lost popup, whose choices lead back into the screen.
 */
#include "popups/level/CampaignAttempt.h"

#include "player/Player.h"
#include "presentation/level/GameplayScreen.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

CampaignAttempt::CampaignAttempt(const Services& services, int level) : _services(services), _level(level) {
    Report(ProgressionStatus::Start);
}

void CampaignAttempt::OnLevelCompleted(LevelResult result, GameplayScreen& screen) {
    if (result == LevelResult::Won) {
        Report(ProgressionStatus::Complete);
        screen.OnLevelWon();
    } else {
        Report(ProgressionStatus::Fail);
        screen.OnLevelLost();
        _services.player.UpdateLevelDataAttempt(_level);
        ShowLostPopup(result, screen);
    }
}

void CampaignAttempt::Report(ProgressionStatus status) const {
    // Level 12 is reported as "Level_12" at its start and at its end; only the status differs.
    _services.analytics.NewProgressionEvent(status, "Level_" + std::to_string(_level));
}

void CampaignAttempt::ShowLostPopup(LevelResult result, GameplayScreen& screen) const {
    using Cause = LostPopup::Cause;
    const bool isMovesType = screen.GetContexts().gameState.hasMaxMoves();
    const Cause cause = {.isMovesType = isMovesType, .noMoreMoves = result == LevelResult::NoMoreMoves};
    // The two ways of going on stay apart: the continue for coins calls `OnAddMoves`, the one
    // after an ad `OnAddRevMoves`.
    LostPopup& popup =
        _services.lostPopup.Create(cause, screen.ChoicesWith([&screen] { screen.OnAddMoves(); }),
                                   Callback<>(screen, [&screen] { screen.OnAddRevMoves(); }));
    _services.navigation.ShowPopup(popup, true);
}

}  // namespace glintfall
