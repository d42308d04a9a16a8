// The daily bonus's wheel. Its popup's animation gives it whole turns; this adds what is needed to stop on
// the prize, and flicks the pointer at every peg.
#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"

namespace glintfall {

class PrizeWheel final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Turns a segment that shows this sprite to the pointer.
    void AimAt(std::string_view prizeSprite);

    Event<> PegPassed;

private:
    void Tick() override;

    Node& _disc = Bind("disc");
    Node& _pointer = Bind("pointer");
    std::vector<Image*> _prizes = BindAll<Image>("prizes");
    long _pegsPassed = 0;
};

}  // namespace glintfall
