/*
 * Turns either rating into a saved flag, a closed popup and a page opened outside the game. The
 * close button leaves the flag alone, so WonPopup may ask again after a later win at one of its
 * listed levels.
 */
#include "popups/level/RatingPopup.h"

#include "online/ServiceSettings.h"
#include "online/services/DeviceServices.h"
#include "player/Globals.h"

namespace glintfall {

RatingPopup::RatingPopup(Node& node, const Services& services) : Popup(node), _services(services) {
    OnPopupShown.SubscribeOnce(*this, [this] { WireButtons(); });
}

void RatingPopup::WireButtons() {
    OnClick(_closeButton, [this] { Close(); });
    OnClick(_lowRateButton, [this] {
        Submit();
        PlayClick();  // opening the mail has a click of its own
        _services.device.OpenUrl(_services.settings.ContactMailUrl());
    });
    OnClick(_highRateButton, [this] {
        Submit();
        _services.device.OpenUrl(_services.settings.StoreAppUrl());
    });
}

void RatingPopup::Submit() {
    _services.globals.SetRateUsSubmitted(true);
    Close();
}

}  // namespace glintfall
