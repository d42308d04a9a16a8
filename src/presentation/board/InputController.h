// Turns the pointer's presses, drags and lifts on the board into the touches that the chain systems read.
#pragma once

#include "ecs/Contexts.h"
#include "engine/Behaviour.h"

namespace glintfall {

class GameBoardView;

/// Attached to the board's node.
class InputController final : public Behaviour {
public:
    InputController(Node& node, Contexts& contexts, const GameBoardView& board);

private:
    void OnPointerDown(Vec2 world);
    void OnDrag(Vec2 world);
    void OnPointerUp(Vec2 world);
    void OnTouchDownInput(IntVector2 cell);

    Contexts& _contexts;
    const GameBoardView& _board;
    Vec2 _lastPoint;  // in the board's layers
};

}  // namespace glintfall
