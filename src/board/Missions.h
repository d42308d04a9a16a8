// The keywords by which level files name their goals, and the rules for a list of goals.
#pragma once

#include <string_view>
#include <vector>

#include "ecs/BoardTypes.h"

namespace glintfall::Missions {

/// Keywords are case-sensitive.
bool IsKeyword(std::string_view type);
/// A text that is no keyword asks for drops of the colour.
MissionItemType GetMissionItemType(std::string_view type, GridItemColor color);
/// Throws std::out_of_range for anything but the five colours.
MissionItemType GetColorDropMissionItemType(GridItemColor color);

/// The first goal of a type, or null.
const MissionItem* Find(const std::vector<MissionItem>& items, MissionItemType type);
MissionItem* Find(std::vector<MissionItem>& items, MissionItemType type);

bool AreAllCompleted(const std::vector<MissionItem>& items);

/// Activates each hidden goal whose predecessor is active and reached.
void OpenNextGoals(std::vector<MissionItem>& items);

}  // namespace glintfall::Missions
