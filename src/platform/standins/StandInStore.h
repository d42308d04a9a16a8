// A test store that takes no money. It draws nothing: it asks for a sheet and takes the player's answer.
#pragma once

#include <optional>

#include "base/Scheduler.h"
#include "online/ServiceSettings.h"
#include "online/services/StoreService.h"
#include "platform/standins/StandInOutcome.h"

namespace glintfall {

class StandInStore final : public StoreService, public Owner {
public:
    StandInStore(Scheduler& scheduler, const ServiceSettings& settings);

    void Initialize(const std::vector<std::string>& productIds, Callback<> onInitialized,
                    Callback<const std::string&> onFailed) override;
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const StoreProduct& product) override;

    /// Ends the purchase on the sheet, in the next frame. Only the first answer counts.
    void Answer(StandInOutcome outcome);

    /// A frame after the purchase began. The purchase fails if nobody listens.
    Event<const StoreProduct&> SheetRequested;

private:
    StoreProduct Describe(const std::string& productId) const;
    void RequestSheet(const StoreProduct& product);

    Scheduler& _scheduler;
    Json _config;
    std::vector<StoreProduct> _products;
    std::optional<StoreProduct> _onSheet;
};

}  // namespace glintfall
