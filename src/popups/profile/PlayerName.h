// What becomes of a name as it is typed, and before it is sent.
#pragma once

#include <string>
#include <string_view>

namespace glintfall::PlayerName {

/// Drops invalid UTF-8 and whatever lies beyond the basic multilingual plane, such as most emoji.
std::string Filter(std::string_view typed);
/// Trims spaces, and only then turns each run of any white space into one space.
std::string Tidy(std::string_view name);
bool IsLongEnough(std::string_view name);

}  // namespace glintfall::PlayerName
