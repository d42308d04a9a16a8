// The language that the desktop is set to.
#pragma once

#include <string>

namespace glintfall {

/// A code such as "de" or "zh", whether or not the game speaks it; "en" when the system names none.
std::string SystemLanguage();

}  // namespace glintfall
