// A finished versus game in the words of one of its two players.
#pragma once

#include <string>

#include "ecs/MetaTypes.h"

namespace glintfall {

class Clock;
class Translator;
struct RandomOpponentResponse;

struct MultiplayerHistoryItemViewModel {
    static MultiplayerHistoryItemViewModel Create(const RandomOpponentResponse& game, int myId,
                                                  const Translator& terms, const Clock& clock);

    LevelResult Result = LevelResult::Lost;
    std::string YouResult;
    std::string ResultMessage;
    /// How long ago, or after a day the date; empty if the server's time cannot be read.
    std::string GameTime;
};

}  // namespace glintfall
