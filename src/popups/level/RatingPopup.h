// Asks how the player likes the game: praise leads to the store's page, anything less to a mail to support.
#pragma once

#include "ui/Popup.h"
#include "ui/PopupFactory.h"

namespace glintfall {

class DeviceServices;
class Globals;
struct ServiceSettings;

class RatingPopup final : public Popup {
public:
    struct Services {
        Globals& globals;
        DeviceServices& device;
        const ServiceSettings& settings;
    };

    RatingPopup(Node& node, const Services& services);

private:
    void WireButtons();
    void Submit();

    const Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _lowRateButton = Bind<Button>("lowRateButton");
    Button& _highRateButton = Bind<Button>("highRateButton");
};

using RatingPopupFactory = PopupFactory<RatingPopup>;

}  // namespace glintfall
