/*
 * Opens the share sheet and the support mail through the device services, leaving the popup open,
 * and passes connecting on to SocialConnection.
 */
#include "popups/profile/SettingsPopup.h"

#include "online/ServiceSettings.h"
#include "online/services/DeviceServices.h"
#include "ui/MenuNavigationController.h"

namespace glintfall {

SettingsPopup::SettingsPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnPopupShown.SubscribeOnce(*this, [this] { WireButtons(); });
}

void SettingsPopup::WireButtons() {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_shareButton, [this] { _services.device.Share("Glintfall", _services.settings.storeWebPage); });
    OnClick(_contactUsButton, [this] { _services.device.OpenUrl(_services.settings.ContactMailUrl()); });
}

void SettingsPopup::Connect() {
    // Closes only after a successful login, and only if this popup is still the current one.
    // Otherwise it stays open and takes input again.
    _social.ConnectFrom(*this, [this] { Close(); });
}

}  // namespace glintfall
