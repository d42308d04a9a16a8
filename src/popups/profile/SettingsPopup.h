// The music and sound switches, a share of the game's store page, and a mail to support.
#pragma once

#include "popups/profile/SocialConnection.h"
#include "ui/AudioTogglesView.h"

namespace glintfall {

class DeviceServices;
struct ServiceSettings;

class SettingsPopup final : public Popup {
public:
    struct Services {
        DeviceServices& device;
        const ServiceSettings& settings;
        const SocialConnection::Services& social;
    };

    SettingsPopup(Node& node, const Services& services);

    /// The game offers neither here: their buttons are hidden and not wired.
    void Connect();
    void Disconnect() { _social.Disconnect(); }

private:
    void OnFirstFrame() override { _audioTogglesView.Init(Sound()); }
    void WireButtons();

    Services _services;
    Button& _closeButton = Bind<Button>("closeButton");
    Button& _shareButton = Bind<Button>("shareButton");
    Button& _contactUsButton = Bind<Button>("contactUsButton");
    AudioTogglesView& _audioTogglesView = Bind("audioTogglesView").Attach<AudioTogglesView>();
    SocialConnection _social{_services.social};
};

using SettingsPopupFactory = PopupFactory<SettingsPopup>;

}  // namespace glintfall
