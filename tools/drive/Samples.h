// Shows any screen or popup with made-up arguments: the one thing the drive tool does that a player cannot.
#pragma once

#include <string_view>
#include <vector>

#include "drive/HeadlessGame.h"

namespace glintfall {

class MapScreen;

/// Goes past the start screen, unless the map is already there, and closes the popups that the map opens by
/// itself.
MapScreen& GoToMap(HeadlessGame& game);

std::vector<std::string_view> SampleClasses();
/// Throws `DriveError` for a class that is not listed.
void OpenSample(HeadlessGame& game, std::string_view className);

}  // namespace glintfall
