/*
 * Adds the input systems in the order a frame needs them: touches build the chain, the preview
 * follows it, and the lift acts on both.
 */
#include "chain/input/InputSystems.h"

#include "chain/input/DestroyPreviewSystems.h"
#include "chain/input/TouchDownInputSystem.h"
#include "chain/input/TouchUpInputSystem.h"

namespace glintfall {

InputSystems::InputSystems(Contexts& contexts, Random& random) {
    Add<TouchDownInputSystem>(contexts);
    Add<UpdatePositionsToDestroySystem>(contexts);
    Add<UpdateHighlightedFieldsSystem>(contexts);
    Add<TouchUpInputSystem>(contexts, random);
}

}  // namespace glintfall
