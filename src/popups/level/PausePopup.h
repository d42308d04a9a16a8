// Interrupts a level: its goals, the sound switches, and the ways on.
#pragma once

#include "popups/level/LevelChoicePopup.h"
#include "presentation/hud/MissionInfoView.h"
#include "ui/AudioTogglesView.h"
#include "ui/PopupFactory.h"

namespace glintfall {

// Init must run before the popup can be left, because the buttons and the back key alike take
// their callbacks from the `_choices` it stores.
class PausePopup final : public LevelChoicePopup {
public:
    explicit PausePopup(Node& node) : LevelChoicePopup(node, {.isMenuScreen = true}) {}

    void Init(const LevelConfig& levelConfig, LevelChoices choices);
    // Back means resume, with the same callback as the resume and close buttons. It does not go
    // through WireButtons, so it works before they do.
    void OnBackKey() override { Choose(_choices.onGoOn); }
    std::string GetMissionGoalText() const { return Term("mission"); }

private:
    void WireButtons();

    Button& _resumeButton = Bind<Button>("resumeButton");
    Button& _restartButton = Bind<Button>("restartButton");
    Button& _backToMapButton = Bind<Button>("backToMapButton");
    Button& _closeButton = Bind<Button>("closeButton");
    AudioTogglesView& _audioTogglesView = Bind("audioTogglesView").Attach<AudioTogglesView>();
    MissionInfoView& _missionInfoView = Bind("missionInfoView").Attach<MissionInfoView>();
};

using PausePopupFactory = PopupFactory<PausePopup>;

}  // namespace glintfall
