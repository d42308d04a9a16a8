/*
 * Adds a connect button to the profile and replaces the popup with a newly made connected profile
 * after a successful login.
 */
#include "popups/profile/ProfilePopupDisconnected.h"

#include "ui/MenuNavigationController.h"

namespace glintfall {

ProfilePopupDisconnected::ProfilePopupDisconnected(Node& node, const Services& services)
    : ProfilePopupConnected(node, services.profile),
      _connectedProfile(services.connectedProfile),
      _social(services.social) {
    // The base constructor has its own subscription for the shared buttons; this one adds only the
    // connect button.
    OnPopupShown.SubscribeOnce(*this, [this] { OnClick(_connectButton, [this] { Connect(); }); });
}

void ProfilePopupDisconnected::Connect() {
    _social.ConnectFrom(*this, [this] { Navigation().HidePopupAndOpen(_connectedProfile.Create(), false); });
}

}  // namespace glintfall
