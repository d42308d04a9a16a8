// The services that live as long as the app, in the order in which they are built.
#pragma once

#include "app/Host.h"
#include "engine/Scene.h"
#include "player/DailyBonusController.h"
#include "player/InternalConfigs.h"
#include "player/LocalizedTerms.h"
#include "player/Player.h"
#include "player/PlayerController.h"
#include "player/SoundController.h"
#include "popups/dialogs/Dialogs.h"
#include "ui/AndroidBackButtonController.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

/// Only the composition root and the tools see this. A screen or popup is handed just the services it uses.
struct AppServices {
    explicit AppServices(Host givenHost);

    const Host host;
    const Clock& clock = host.clock;
    const Resources& resources = host.resources;
    Random random{host.seed};
    Scheduler scheduler{clock};
    LocalizedTerms terms{resources, host.language};
    InternalConfigs configs = InternalConfigs::Load(resources);

    Globals globals{host.store, clock};
    SoundController sound{globals, host.audio};
    DailyBonusController dailyBonus{scheduler, terms};
    Player player;
    PlayerController playerController{scheduler, terms};

    Scene scene{{scheduler, resources, host.fonts, terms}, random.Next()};
    MenuNavigationController navigation{scene.Root()};
    AndroidBackButtonController backButton{scene, navigation};
    PopupContext popups{scene, navigation, sound};
    Dialogs dialogs{popups};
};

}  // namespace glintfall
