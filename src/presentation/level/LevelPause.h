// Keeps the level paused for as long as there is any reason to, so that one ending does not undo another.
#pragma once

#include <bitset>

#include "ecs/GameStateContext.h"

namespace glintfall {

class LevelPause {
public:
    enum class Reason { Dialog, Shuffle, Result };

    explicit LevelPause(GameStateContext& state) : _state(state) {}

    bool IsHeldFor(Reason reason) const { return _reasons.test(static_cast<size_t>(reason)); }
    void Hold(Reason reason) { Set(reason, true); }
    void Release(Reason reason) { Set(reason, false); }

    /// The board clears the flag by itself when it has appeared, whatever has opened meanwhile.
    void Enforce() {
        if (_reasons.any()) {
            _state.SetPaused(true);
        }
    }

private:
    void Set(Reason reason, bool held) {
        _reasons.set(static_cast<size_t>(reason), held);
        _state.SetPaused(_reasons.any());
    }

    GameStateContext& _state;
    std::bitset<static_cast<size_t>(Reason::Result) + 1> _reasons;
};

}  // namespace glintfall
