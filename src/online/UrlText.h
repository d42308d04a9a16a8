// Makes any text safe as one part of an address.
#pragma once

#include <string>
#include <string_view>

namespace glintfall {

/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view text);
/// The same, but a space becomes "+".
std::string FormEncode(std::string_view text);

}  // namespace glintfall
