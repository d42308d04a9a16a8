// The systems that turn the frame's touches into a chain, a preview and a move.
#pragma once

#include "base/Random.h"
#include "ecs/Contexts.h"
#include "ecs/Feature.h"

namespace glintfall {

class InputSystems final : public Feature {
public:
    InputSystems(Contexts& contexts, Random& random);
};

}  // namespace glintfall
