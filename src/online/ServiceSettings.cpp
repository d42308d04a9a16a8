/*
 * Turns the services resource into one settings value and builds two addresses from it. Load reads
 * the JSON once and copies the entries out; the URL methods then work from those stored strings
 * alone.
 */
#include "online/ServiceSettings.h"

#include <fmt/core.h>

#include "online/UrlText.h"

namespace glintfall {
namespace {

std::optional<ServerAddress> ReadServer(const Json& json) {
    const std::string address = json["address"].StringOr("");
    // An empty address, which is also the fallback, means that there is no remote server, and
    // testServer is then left unread.
    if (address.empty()) {
        return std::nullopt;
    }
    return ServerAddress::Remote(address, json["testServer"].BoolOr(false));
}

}  // namespace

ServiceSettings ServiceSettings::Load(const Resources& resources) {
    const Json json = resources.LoadJson("config/services");
    // The two server entries have fallbacks in ReadServer; the strings read here with AsString are
    // given none.
    return {
        .server = ReadServer(json["server"]),
        .social = {.appId = json["social"]["appId"].AsString(),
                   .graphHost = json["social"]["graphHost"].AsString(),
                   .sharePagesHost = json["social"]["sharePagesHost"].AsString()},
        .ads = {.sdkKey = json["ads"]["sdkKey"].AsString(),
                .interstitialUnitId = json["ads"]["interstitialUnitId"].AsString(),
                .rewardedUnitId = json["ads"]["rewardedUnitId"].AsString()},
        .packageId = json["store"]["packageId"].AsString(),
        .storeWebPage = json["store"]["webPage"].AsString(),
        .supportMail = json["supportMail"].AsString(),
        .standIns = json["standIns"],
    };
}

std::string ServiceSettings::ContactMailUrl() const {
    return fmt::format("mailto:{}?subject={}&body=", supportMail, FormEncode("Glintfall - Contact"));
}

std::string ServiceSettings::StoreAppUrl() const {
    return "market://details?id=" + packageId;
}

}  // namespace glintfall
