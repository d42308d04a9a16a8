// An ad network whose every ad is a placeholder. It draws nothing: it asks for a sheet and takes the answer.
#pragma once

#include <optional>
#include <set>

#include "base/Scheduler.h"
#include "online/ServiceSettings.h"
#include "online/services/AdService.h"
#include "platform/standins/StandInOutcome.h"

namespace glintfall {

class StandInAds final : public AdService, public Owner {
public:
    /// How long the sheet must be up for the ad to count as watched.
    static constexpr int AdSeconds = 3;

    StandInAds(Scheduler& scheduler, const ServiceSettings& settings);

    void Initialize(const std::string& sdkKey, Callback<> onInitialized) override;
    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override { return _loaded.contains(unit.format); }
    void Show(const AdUnit& unit) override;

    void SetLoadOutcome(StandInOutcome outcome) { _loadOutcome = outcome; }
    /// Ends the ad on the sheet, in the next frame: watched (`Succeed`), closed early (`Cancel`) or not shown
    /// (`Fail`). Only the first answer counts.
    void Answer(StandInOutcome outcome);

    /// A frame after `Show`. The ad fails to display if nobody listens.
    Event<AdFormat> SheetRequested;

private:
    Scheduler& _scheduler;
    StandInOutcome _loadOutcome;
    std::set<AdFormat> _loaded;
    std::optional<AdFormat> _onSheet;
};

}  // namespace glintfall
