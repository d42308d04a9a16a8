/*
 * Each check returns quietly for a usable value and throws std::invalid_argument or lets a parser
 * fail for others. The language check and the help text both take their codes from the game's own
 * terms, so the two agree.
 */
#include "app/OptionChecks.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Resources.h"
#include "engine/Geometry.h"
#include "online/ServerAddress.h"
#include "player/LocalizedTerms.h"

namespace glintfall {

void CheckLanguage(const std::string& code) {
    const std::vector<std::string_view> codes = LocalizedTerms::Codes(Resources());
    if (std::ranges::find(codes, code) == codes.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", code, LanguageCodes()));
    }
}

void CheckServer(const std::string& address) {
    // Empty passes because ServerInUse reads it as no address given.
    if (!address.empty() && !ServerAddress::IsHttpAddress(address)) {
        throw std::invalid_argument(
            fmt::format("\"{}\" is not an http or https address such as http://127.0.0.1:3030", address));
    }
}

void CheckScreenSize(const std::string& size) {
    // The parsed size is dropped; WindowedGame parses the text again.
    ParseScreenSize(size);
}

std::string LanguageCodes() {
    return fmt::format("{}", fmt::join(LocalizedTerms::Codes(Resources()), ", "));
}

}  // namespace glintfall
