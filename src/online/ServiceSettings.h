// The keys, ids, hosts and addresses of everything outside the game, from the resource "config/services".
#pragma once

#include <optional>
#include <string>

#include "base/Json.h"
#include "base/Resources.h"
#include "online/ServerAddress.h"

namespace glintfall {

struct ServiceSettings {
    struct Social {
        std::string appId;
        /// Both end in a slash.
        std::string graphHost;
        std::string sharePagesHost;
    };

    struct Ads {
        std::string sdkKey;
        std::string interstitialUnitId;
        std::string rewardedUnitId;
    };

    /// None when the game is to run its own server.
    std::optional<ServerAddress> server;
    Social social;
    Ads ads;
    std::string packageId;
    /// The game's page on the store's web site.
    std::string storeWebPage;
    std::string supportMail;
    /// For the stand-in services to read; the game itself does not.
    Json standIns;

    /// Throws `JsonError`.
    static ServiceSettings Load(const Resources& resources);

    /// A new mail to support.
    std::string ContactMailUrl() const;
    /// The game's page in the store's app.
    std::string StoreAppUrl() const;
};

}  // namespace glintfall
