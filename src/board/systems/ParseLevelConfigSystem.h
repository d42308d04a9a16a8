// The first system of a level: loads its grid, and turns its record into limits and goals.
#pragma once

#include "ecs/Contexts.h"
#include "ecs/System.h"

namespace glintfall {

class Resources;

class ParseLevelConfigSystem final : public System {
public:
    ParseLevelConfigSystem(Contexts& contexts, const Resources& resources)
        : _contexts(contexts), _resources(resources) {}

    void Initialize() override;

private:
    Contexts& _contexts;
    const Resources& _resources;
};

}  // namespace glintfall
