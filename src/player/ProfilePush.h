// How the player model sends its profile to the game server.
#pragma once

#include <string>

#include "base/Callback.h"

namespace glintfall {

struct UserInfo;

class ProfilePush {
public:
    /// The reply's "short" text, and the status.
    using ResponseCallback = Callback<const std::string&, int>;
    using ErrorCallback = Callback<const std::string&>;

    virtual ~ProfilePush() = default;

    /// Posts a snapshot of the profile, in place of any push still under way. It saves nothing.
    virtual void UpdateUserInfo(UserInfo& userInfo, ResponseCallback updateUserResponse,
                                ErrorCallback onError) = 0;
};

}  // namespace glintfall
