// A phone's device services on the desktop: the browser and mail program open addresses, and sharing copies
// to the clipboard.
#pragma once

#include <cstdint>
#include <filesystem>

#include "online/ServiceSettings.h"
#include "online/services/DeviceServices.h"

namespace glintfall {

class StandInDevice final : public DeviceServices {
public:
    enum class Addresses { Open, OnlyLog };

    /// The id is kept in the data folder. `seed` makes the first one.
    StandInDevice(const ServiceSettings& settings, const std::filesystem::path& dataFolder, uint64_t seed,
                  Addresses addresses);

    std::string UniqueId() const override { return _uniqueId; }
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& subject, const std::string& body) override;

private:
    std::string _uniqueId;
    std::string _storeWebPage;
    Addresses _addresses;
};

}  // namespace glintfall
