// The device's identity, and its ways out of the game: other apps and the share sheet.
#pragma once

#include <string>

namespace glintfall {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual std::string UniqueId() const = 0;
    /// "mailto:" opens the mail composer and "market://" the store; `ServiceSettings` has both addresses.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const std::string& subject, const std::string& body) = 0;
};

}  // namespace glintfall
