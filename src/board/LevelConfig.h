// The rules of one level, as its file gives them. The fields are named after the file's keys.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ecs/BoardTypes.h"

namespace glintfall {

class Json;
class Resources;

/// Anything but MovesLevel plays as a time level.
enum class GameMode { TimeLevel = 1, MovesLevel = 2 };

enum class MissionType { Mission = 1, Points = 2 };

struct MissionItemConfig {
    int amount = 0;
    /// A keyword such as "box"; any other text asks for drops of `color`.
    std::string type;
    GridItemColor color = GridItemColor::Red;
};

struct BoosterItemConfig {
    std::string type;
};

struct LevelConfig {
    /// Values of `isWaterTutorial`: contents fall straight down until the scripted water drop has come.
    static constexpr int WaterTutorialDone = 1;
    static constexpr int WaterTutorialPending = 2;

    int level = 0;
    GameMode gameMode = GameMode::TimeLevel;
    MissionType missionType = MissionType::Mission;
    /// The limit in either mode: moves (MaxMovesComponent::Unlimited for none) or seconds.
    int moves = 0;
    int levelGrid = 0;
    /// The score that earns all three buckets.
    int setAllStars = 0;
    /// Above 0: the goals are hidden and open one after the other.
    int mistery = 0;
    int isWaterTutorial = 0;
    /// On a points level the first entry's amount is the target score.
    std::vector<MissionItemConfig> mission;
    /// Without a list the booster bar is disabled.
    std::optional<std::vector<BoosterItemConfig>> booster;

    /// "Configs/LevelConfigs/level7"
    static std::string PathOf(int level);

    /// These throw a JsonError that names the file, the item and the reason.
    static LevelConfig Load(const Resources& resources, int level);
    static LevelConfig FromJson(const Json& json);
};

}  // namespace glintfall
