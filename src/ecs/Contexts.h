// All the state of one running level. Nothing is shared between two of these, so each may have its own
// thread.
#pragma once

#include "ecs/GameContext.h"
#include "ecs/GameStateContext.h"
#include "ecs/InputContext.h"
#include "ecs/ListenersContext.h"

namespace glintfall {

/// Must outlive the systems built on it and every handle of its entities.
struct Contexts {
    GameContext game;
    GameStateContext gameState;
    InputContext input;
    ListenersContext listeners;

    /// Destroys every entity, the listener registrations included.
    void Reset() {
        game.Reset();
        gameState.Reset();
        input.Reset();
        listeners.Reset();
    }
};

}  // namespace glintfall
