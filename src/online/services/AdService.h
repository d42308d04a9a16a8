// What the game needs of an ad-mediation SDK.
#pragma once

#include <string>

#include "base/Event.h"

namespace glintfall {

enum class AdFormat { Interstitial, Rewarded };

struct AdUnit {
    AdFormat format = AdFormat::Interstitial;
    std::string id;
};

/// The events are raised on the main thread, never inside a call.
class AdService {
public:
    struct UnitEvents {
        Event<> LoadFailed;
        Event<> FailedToDisplay;
        Event<> Hidden;
        /// Rewarded ads only, and not when the viewer closes the ad early.
        Event<> ReceivedReward;
    };

    virtual ~AdService() = default;

    virtual void Initialize(const std::string& sdkKey, Callback<> onInitialized) = 0;
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    /// Uses the loaded ad up.
    virtual void Show(const AdUnit& unit) = 0;

    UnitEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? _rewarded : _interstitial; }

private:
    UnitEvents _interstitial;
    UnitEvents _rewarded;
};

}  // namespace glintfall
