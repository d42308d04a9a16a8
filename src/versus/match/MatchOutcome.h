// How a versus game stands once the player's result is in, and the words for it. The fewer moves or seconds
// win.
#pragma once

#include <string>

#include "ecs/MetaTypes.h"

namespace glintfall {

class Translator;
struct RandomOpponentGameData;

struct MatchOutcome {
    /// What the player did.
    struct Play {
        int userId = 0;
        /// Moves made, or whole seconds.
        int points = 0;
        bool timed = false;
        bool gameWithFriend = false;
    };

    static MatchOutcome Of(const RandomOpponentGameData& game, const Play& play, const Translator& terms);

    /// `None` while the other player has yet to play.
    LevelResult result = LevelResult::None;
    std::string statsText;
    /// Only told: the server keeps the rank points.
    std::string pointsText;
};

}  // namespace glintfall
