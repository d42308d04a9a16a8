/*
 * Turns pointer events into input entities, which carry the touched cell to whichever system reads
 * them.
 */
#include "chain/input/Touches.h"

#include "board/GameBoardLogic.h"

namespace glintfall {

void ReportTouchDown(Contexts& contexts, GameEntity hit) {
    // The position test must come first, because IsLocked reads the position and a moving entity
    // has none.
    if (hit.hasPosition() && hit.hasSelectable() &&
        !GameBoardLogic::IsLocked(contexts.game, hit.position().value)) {
        contexts.input.CreateEntity().AddTouchDownInput(hit.position().value);
    }
}

void ReportTouchUp(Contexts& contexts, std::optional<IntVector2> cell) {
    const InputEntity touch = contexts.input.CreateEntity();
    touch.SetTouchUpInput(true);
    if (cell) {
        touch.AddTouchPosition(*cell);
    }
}

}  // namespace glintfall
