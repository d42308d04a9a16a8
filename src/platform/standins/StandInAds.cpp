/*
 * Plays an ad through scheduler delays of 0, so that callers get each outcome after their own
 * call: Load marks a format as ready, Show uses that up and asks for the sheet, and Answer ends
 * the ad that is on it.
 */
#include "platform/standins/StandInAds.h"

namespace glintfall {

StandInAds::StandInAds(Scheduler& scheduler, const ServiceSettings& settings)
    : _scheduler(scheduler), _loadOutcome(ReadStandInOutcome(settings.standIns["ads"]["load"])) {}

void StandInAds::Initialize(const std::string& /*sdkKey*/, Callback<> onInitialized) {
    _scheduler.Delay(*this, 0, onInitialized);
}

void StandInAds::Load(const AdUnit& unit) {
    _scheduler.Delay(*this, 0, [this, format = unit.format] {
        if (_loadOutcome == StandInOutcome::Succeed) {
            _loaded.insert(format);
        } else {
            EventsOf(format).LoadFailed.Raise();
        }
    });
}

void StandInAds::Show(const AdUnit& unit) {
    // Used up at once, not in the delayed step, so IsReady is already false when Show returns.
    const bool wasLoaded = _loaded.erase(unit.format) > 0;
    _scheduler.Delay(*this, 0, [this, wasLoaded, format = unit.format] {
        if (wasLoaded && !_onSheet && SheetRequested.HasSubscribers()) {
            _onSheet = format;
            SheetRequested.Raise(format);
        } else {
            EventsOf(format).FailedToDisplay.Raise();
        }
    });
}

void StandInAds::Answer(StandInOutcome outcome) {
    if (!_onSheet) {
        return;
    }
    // Emptied in the call itself, so a second answer finds no ad even before the delayed events
    // are raised.
    _scheduler.Delay(*this, 0, [this, outcome, format = *std::exchange(_onSheet, std::nullopt)] {
        UnitEvents& events = EventsOf(format);
        if (outcome == StandInOutcome::Fail) {
            events.FailedToDisplay.Raise();
            return;
        }
        if (outcome == StandInOutcome::Succeed && format == AdFormat::Rewarded) {
            events.ReceivedReward.Raise();
        }
        events.Hidden.Raise();
    });
}

}  // namespace glintfall
