#include "platform/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

namespace glintfall {

std::string SystemLanguage() {
    // The first that is set decides, as for any translated program. Values look like "pt_BR.UTF-8" or
    // "de:en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            const std::string_view locale = value;
            const auto code = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
            return code.empty() ? "en" : std::string(code);
        }
    }
    return "en";
}

}  // namespace glintfall
