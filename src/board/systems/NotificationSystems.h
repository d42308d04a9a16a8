// Tells the registered listeners of changes: once a frame for each kind, with the latest value.
#pragma once

#include "ecs/Contexts.h"
#include "ecs/Feature.h"

namespace glintfall {

class NotificationSystems final : public Feature {
public:
    explicit NotificationSystems(Contexts& contexts);
};

}  // namespace glintfall
