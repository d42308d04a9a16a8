// The touches of the current frame, on their way from the pointer handler to the chain systems.
#pragma once

#include "ecs/IntVector2.h"
#include "ecs/core/ComponentList.h"

namespace glintfall {

/// A press or a drag over a selectable in an unlocked cell.
struct TouchDownInputComponent {
    IntVector2 position;
};

/// Where the pointer was lifted; absent when that was off the board.
struct TouchPositionComponent {
    IntVector2 position;
};

// clang-format off
#define INPUT_COMPONENTS(FLAG, DATA)                                                                         \
    DATA(Plain, TouchDownInput, touchDownInput, TouchDownInputComponent)                                     \
    DATA(Plain, TouchPosition, touchPosition, TouchPositionComponent)                                        \
    FLAG(Plain, TouchUpInput)
// clang-format on

ECS_DEFINE_CONTEXT(Input, INPUT_COMPONENTS);

class InputContext final : public InputContextBase {};

}  // namespace glintfall
