/*
 * Reads the rules of one level from JSON and checks the missions against the kind of level. `Load`
 * builds the path and passes the parsed file to `FromJson`, which reads the plain numbers first
 * and the lists after them. The mission type must be known before the missions are read, because
 * it decides whether their colours are checked.
 */
#include "board/LevelConfig.h"

#include "base/Resources.h"
#include "board/Missions.h"

namespace glintfall {

namespace {

MissionItemConfig ReadMission(const Json& json, MissionType missionType) {
    MissionItemConfig mission{.amount = json["amount"].IntOr(0),
                              .type = json["type"].StringOr(""),
                              .color = static_cast<GridItemColor>(json["color"].IntOr(0))};
    // An entry whose text is no keyword asks for drops, so it needs a real drop colour. On a
    // points level only the amount matters and the colour is not checked.
    if (missionType != MissionType::Points && !Missions::IsKeyword(mission.type) &&
        !IsDropColor(mission.color)) {
        json["color"].Fail("a mission for drops needs one of the five colours");
    }
    // Zero is accepted; only negative amounts fail.
    if (mission.amount < 0) {
        json["amount"].Fail("a mission cannot ask for less than nothing");
    }
    return mission;
}

}  // namespace

std::string LevelConfig::PathOf(int level) {
    return "Configs/LevelConfigs/level" + std::to_string(level);
}

LevelConfig LevelConfig::Load(const Resources& resources, int level) {
    return FromJson(resources.LoadJson(PathOf(level)));
}

LevelConfig LevelConfig::FromJson(const Json& json) {
    if (!json.IsObject()) {
        json.Fail("expected an object");
    }
    LevelConfig config;
    // The number comes from the file, not from the one `Load` was called with, and is 0 if the key
    // is missing.
    config.level = json["level"].IntOr(0);
    config.gameMode = static_cast<GameMode>(json["gameMode"].IntOr(static_cast<int>(config.gameMode)));
    config.missionType =
        static_cast<MissionType>(json["missionType"].IntOr(static_cast<int>(config.missionType)));
    config.moves = json["moves"].IntOr(0);
    config.levelGrid = json["levelGrid"].IntOr(0);
    config.setAllStars = json["setAllStars"].IntOr(0);
    config.mistery = json["mistery"].IntOr(0);
    config.isWaterTutorial = json["isWaterTutorial"].IntOr(0);

    for (const Json& mission : json["mission"].Items()) {
        config.mission.push_back(ReadMission(mission, config.missionType));
    }
    if (config.missionType == MissionType::Points && config.mission.empty()) {
        json["mission"].Fail("a points level needs an entry with its target score");
    }

    if (json.Has("booster")) {
        // The list is created before any entry is read, so an empty "booster" list still differs
        // from a missing key, which leaves the optional unset.
        config.booster = std::vector<BoosterItemConfig>();
        for (const Json& booster : json["booster"].Items()) {
            config.booster->push_back({booster["type"].StringOr("")});
        }
    }
    return config;
}

}  // namespace glintfall
