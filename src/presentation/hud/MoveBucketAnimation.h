// Carries its node from one place to another at an even pace. No template uses it at present.
#pragma once

#include "engine/Behaviour.h"

namespace glintfall {

class MoveBucketAnimation final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// `speed` is in canvas units a second.
    void SetActive(const Node& startingPoint, const Node& endPoint, float speed) {
        const Vec2 from = startingPoint.WorldPosition();
        const Vec2 to = endPoint.WorldPosition();
        GetNode().SetWorldPosition(from);
        _journey.Cancel();
        Play(_journey, Tween::Move(GetNode(), to, (to - from).Length() / speed).Eased(Ease::Linear));
    }

private:
    Scope _journey;
};

}  // namespace glintfall
