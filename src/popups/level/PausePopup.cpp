/*
 * Fills the pause view in Init but makes its buttons live only once the popup is shown; until then
 * the back key is the one way on.
 */
#include "popups/level/PausePopup.h"

namespace glintfall {

void PausePopup::Init(const LevelConfig& levelConfig, LevelChoices choices) {
    _choices = std::move(choices);
    _missionInfoView.InitMission(levelConfig, false);
    _audioTogglesView.Init(Sound());
    OnPopupShown.SubscribeOnce(*this, [this] { WireButtons(); });
}

void PausePopup::WireButtons() {
    OnClickChoose(_resumeButton, _choices.onGoOn);
    OnClickChoose(_closeButton, _choices.onGoOn);
    OnClickChoose(_restartButton, _choices.onRestart);
    OnClickChoose(_backToMapButton, _choices.onBackToMap);
}

}  // namespace glintfall
