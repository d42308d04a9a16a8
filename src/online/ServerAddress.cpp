#include "online/ServerAddress.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace glintfall {

ServerAddress ServerAddress::Remote(std::string_view address, bool testServer) {
    constexpr std::string_view SchemeEnd = "://";
    constexpr std::string_view TestPort = ":3030";

    std::string url = fmt::format("{}{}/", address.find(SchemeEnd) == address.npos ? "http://" : "",
                                  address.substr(0, address.find_last_not_of('/') + 1));
    const size_t hostEnd = url.find('/', url.find(SchemeEnd) + SchemeEnd.size());
    std::ranges::transform(std::string_view(url).substr(0, hostEnd), url.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (testServer) {
        url.insert(std::min(hostEnd, url.size()), TestPort);
    }
    return {.baseUrl = url + "api/", .identity = url};
}

ServerAddress ServerAddress::BuiltIn(int port) {
    return {.baseUrl = fmt::format("http://127.0.0.1:{}/api/", port), .identity = "built-in"};
}

}  // namespace glintfall
