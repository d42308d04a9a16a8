// Lets each child of its node twinkle on and off at a pace of its own.
#pragma once

#include "engine/Behaviour.h"

namespace glintfall {

class StarsAnimation final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Play();

private:
    Task Twinkle(Node* star);
};

}  // namespace glintfall
