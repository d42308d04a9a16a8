// One try at a level, as its starter sees it: a campaign level or a versus match.
#pragma once

#include "base/Owner.h"
#include "ecs/MetaTypes.h"

namespace glintfall {

class GameplayScreen;

/// It outlives the popup that started it, because the level screen keeps it until that is destroyed.
class LevelAttempt : public Owner {
public:
    virtual ~LevelAttempt() = default;

    /// Once no points fly any more; again if the player buys a continue. A versus level only ever ends as
    /// Won: one that runs out of chains is cancelled.
    virtual void OnLevelCompleted(LevelResult result, GameplayScreen& screen) = 0;
    /// A versus level was given up, ran out of time or ran out of chains. At most once, and never after a
    /// result. The screen stays, paused, until the attempt pops it.
    virtual void OnLevelCanceled(GameplayScreen& /*screen*/) {}
};

}  // namespace glintfall
