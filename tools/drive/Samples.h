// Shows any screen or popup with made-up arguments: the one thing the drive tool does that a player cannot.
#pragma once

#include <string_view>
#include <vector>

#include "drive/HeadlessGame.h"

namespace glintfall {

std::vector<std::string_view> SampleClasses();
/// Throws `DriveError` for a class that is not listed.
void OpenSample(HeadlessGame& game, std::string_view className);

}  // namespace glintfall
