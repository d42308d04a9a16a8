/*
 * Brings the disc to rest on a prize and turns its rotation into peg events. AimAt adds one eased
 * turn to whatever else moves the disc, while Tick reads the resulting rotation and so notices
 * pegs whichever movement passed them.
 */
#include "popups/rewards/PrizeWheel.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace glintfall {
namespace {

constexpr float FullTurn = 360;

}  // namespace

void PrizeWheel::AimAt(std::string_view prizeSprite) {
    // Over while the wheel is still too fast for the eye to notice.
    constexpr float AimSeconds = 1.2f;

    std::vector<Image*> matches = _prizes;
    std::erase_if(matches, [&](const Image* prize) { return prize->SpriteName() != prizeSprite; });
    if (!matches.empty()) {
        // The extra full turn keeps the movement long even for a prize near the pointer: one at 90
        // degrees turns the disc by -450.
        const float clockwise = FullTurn + GetScene().EffectsRandom().Pick(matches)->Rotation();
        Play(Tween::RotateBy(_disc, -clockwise, AimSeconds).Eased(Ease::InOutCubic));
    }
}

void PrizeWheel::Tick() {
    const float segment = FullTurn / static_cast<float>(_prizes.size());
    // Rounding puts the change half-way between two multiples of a segment. With 8 prizes a
    // segment is 45 degrees, so 60 gives 1 and 70 gives 2.
    const long pegsPassed = std::lround(_disc.WorldTransform().rotation / segment);
    if (std::exchange(_pegsPassed, pegsPassed) != pegsPassed) {
        Animator::Of(_pointer).Play("Flick");
        PegPassed.Raise();
    }
}

}  // namespace glintfall
