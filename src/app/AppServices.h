// The services that live as long as the app, in the order in which they are built.
#pragma once

#include "app/Host.h"
#include "app/ServerInUse.h"
#include "engine/Scene.h"
#include "online/AdvertisingController.h"
#include "online/FBController.h"
#include "online/IAPController.h"
#include "online/NetworkController.h"
#include "online/NotificationsController.h"
#include "platform/CurlHttpClient.h"
#include "platform/standins/StandInAds.h"
#include "platform/standins/StandInAnalytics.h"
#include "platform/standins/StandInDevice.h"
#include "platform/standins/StandInNotifications.h"
#include "platform/standins/StandInSocialNetwork.h"
#include "platform/standins/StandInStore.h"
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
    // Members are built from top to bottom and torn down from bottom to top, so an initialiser may
    // read only what stands above it; a new service goes below all that it takes.
    explicit AppServices(Host givenHost);

    const Host host;
    const Clock& clock = host.clock;
    const Resources& resources = host.resources;
    // Device and scene each draw a number from this one sequence while they are built, so moving a
    // member that calls Next() changes what a given seed leads to.
    Random random{host.seed};
    Scheduler scheduler{clock};
    LocalizedTerms terms{resources, host.language};
    InternalConfigs configs = InternalConfigs::Load(resources);
    const ServiceSettings settings = ServiceSettings::Load(resources);

    // What a phone and its SDKs would provide.
    ServerInUse server{host, settings};
    CurlHttpClient http;
    // http stands above because this reference may bind to it. With a line given by the host, the
    // requests of network and notifications go there instead, though http is still built and
    // polled.
    HttpClient& line = host.line ? *host.line : http;
    StandInDevice device{
        settings, host.dataFolder, random.Next(),
        host.opensAddresses ? StandInDevice::Addresses::Open : StandInDevice::Addresses::OnlyLog};
    StandInAnalytics analytics{clock, host.dataFolder};
    StandInSocialNetwork socialNetwork{scheduler, resources, host.dataFolder};
    StandInStore storeService{scheduler, settings};
    StandInAds adService{scheduler, settings};

    Globals globals{host.store, clock};
    SoundController sound{globals, host.audio};
    DailyBonusController dailyBonus{scheduler, terms};
    // Has no initialiser here: the constructor supplies it, yet the player is still built at this
    // place in the order, after device, globals and dailyBonus, which it needs.
    Player player;
    PlayerController playerController{scheduler, terms};

    NetworkController network{line, scheduler, player, server.Address()};
    FBController fb{socialNetwork, settings.social, network, player};
    IAPController iap{storeService, analytics, player, random};
    AdvertisingController ads{adService, settings.ads, scheduler, player};
    StandInNotifications notificationService{scheduler, line,     network.Session(),
                                             device,    settings, host.dataFolder};
    NotificationsController notifications{notificationService, network, player, terms};

    // Below the services, so that it is destroyed before them and its screens can still reach them
    // on the way out.
    Scene scene{{scheduler, resources, host.fonts, terms}, random.Next()};
    MenuNavigationController navigation{scene.Root()};
    AndroidBackButtonController backButton{scene, navigation};
    PopupContext popups{scene, navigation, sound};
    Dialogs dialogs{popups};
};

}  // namespace glintfall
