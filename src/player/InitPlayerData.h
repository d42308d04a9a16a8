// Gives the game its two records at start-up: a new player's, or the stored ones brought up to date. A new
// record is not saved here. A stored one that cannot be read is kept under its key + ".damaged" and replaced.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "player/records/LocalData.h"
#include "player/records/UserInfo.h"

namespace glintfall::InitPlayerData {

LocalData InitLocalData(Globals& globals, std::string_view deviceId);
UserInfo InitUserData(Globals& globals);

/// The start values of a new profile.
std::array<ExtraData, 1> InitExtraData(Globals& globals);
std::vector<LevelData> InitLevelData();

/// Gives the challenges after the running one the goals of the start series, and returns the whole series.
const std::vector<ChallengeData>& UpdateExtraData(UserInfo& userInfo);

}  // namespace glintfall::InitPlayerData
