// The little that the board needs of the widgets around it: where things fly to, and which goals are on show.
#pragma once

#include <vector>

#include "ecs/BoardTypes.h"
#include "engine/Geometry.h"

namespace glintfall {

/// Positions are world positions.
class BoardHud {
public:
    struct ShownMission {
        /// Mistery while the goal is hidden.
        MissionItemType type;
        Vec2 position;
    };

    virtual ~BoardHud() = default;

    /// The items of the mission panel, in the order of the level's goals. None on a points level.
    virtual std::vector<ShownMission> ShownMissions() const = 0;
    virtual Vec2 ScorePosition() const = 0;
    /// A change of the goals that the mission listeners do not hear of.
    virtual void OnMissionUpdated(const std::vector<MissionItem>& items) = 0;
};

}  // namespace glintfall
