// The profile with a button that connects a social account, after which it gives way to the connected one.
#pragma once

#include "popups/profile/ProfilePopupConnected.h"
#include "popups/profile/SocialConnection.h"

namespace glintfall {

class ProfilePopupDisconnected final : public ProfilePopupConnected {
public:
    struct Services {
        const ProfilePopupConnected::Services& profile;
        const SocialConnection::Services& social;
        const ProfilePopupFactory& connectedProfile;
    };

    ProfilePopupDisconnected(Node& node, const Services& services);

private:
    void Connect();

    Button& _connectButton = Bind<Button>("connectButton");
    const ProfilePopupFactory& _connectedProfile;
    SocialConnection _social;
};

using ProfilePopupDisconnectedFactory = PopupFactory<ProfilePopupDisconnected>;

}  // namespace glintfall
