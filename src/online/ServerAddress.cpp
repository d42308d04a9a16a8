#include "online/ServerAddress.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace glintfall {
namespace {

constexpr std::string_view SchemeEnd = "://";

/// An address as a URL ending in one '/', with "http://" where it names no scheme, and its scheme and host in
/// lower case.
struct Reading {
    std::string url;
    size_t hostBegin = 0;
    size_t hostEnd = 0;

    explicit Reading(std::string_view address) {
        const size_t schemeEnd = address.find(SchemeEnd);
        const size_t restBegin = schemeEnd == address.npos ? 0 : schemeEnd + SchemeEnd.size();
        const std::string_view rest = address.substr(restBegin);
        url = fmt::format("{}{}/", restBegin == 0 ? "http://" : address.substr(0, restBegin),
                          rest.substr(0, rest.find_last_not_of('/') + 1));
        hostBegin = url.find(SchemeEnd) + SchemeEnd.size();
        hostEnd = url.find('/', hostBegin);
        std::ranges::transform(std::string_view(url).substr(0, hostEnd), url.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }

    std::string_view Scheme() const { return std::string_view(url).substr(0, hostBegin); }
    std::string_view Host() const { return std::string_view(url).substr(hostBegin, hostEnd - hostBegin); }
};

}  // namespace

ServerAddress ServerAddress::Remote(std::string_view address, bool testServer) {
    constexpr std::string_view TestPort = ":3030";

    Reading reading(address);
    if (testServer) {
        reading.url.insert(reading.hostEnd, TestPort);
    }
    return {.baseUrl = reading.url + "api/", .identity = reading.url};
}

bool ServerAddress::IsHttpAddress(std::string_view address) {
    if (address.find(SchemeEnd) == address.npos) {
        return false;
    }
    const Reading reading(address);
    const std::string_view host = reading.Host();
    // The port follows the last colon, unless that is inside the brackets of an IPv6 address.
    const size_t colon = host.find_last_of(":]");
    const bool hasPort = colon != host.npos && host[colon] == ':';
    const std::string_view name = host.substr(0, hasPort ? colon : host.size());
    const std::string_view port = hasPort ? host.substr(colon + 1) : "80";
    return (reading.Scheme() == "http://" || reading.Scheme() == "https://") && !name.empty() &&
           !port.empty() && std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); });
}

ServerAddress ServerAddress::BuiltIn(int port) {
    return {.baseUrl = fmt::format("http://127.0.0.1:{}/api/", port), .identity = "built-in"};
}

}  // namespace glintfall
