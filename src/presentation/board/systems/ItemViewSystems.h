// The systems that hand a changed state to the item view that shows it.
#pragma once

#include "ecs/Feature.h"

namespace glintfall {

struct Contexts;

class ItemViewSystems final : public Feature {
public:
    explicit ItemViewSystems(Contexts& contexts);
};

}  // namespace glintfall
