/*
 * Runs one endless task per child, so that each star rests and changes size in its own time.
 */
#include "ui/StarsAnimation.h"

#include "engine/Scene.h"

namespace glintfall {

void StarsAnimation::Play() {
    for (Node& star : GetNode().Children()) {
        StartTask(Twinkle(&star));
    }
}

Task StarsAnimation::Twinkle(Node* star) {
    constexpr float ShortestRest = 3;
    constexpr float LongestRest = 6;
    constexpr float TwinkleSeconds = 0.8f;
    Random& random = GetScene().EffectsRandom();
    float scale = static_cast<float>(random.Range(0, 2));
    star->SetScale(scale);
    while (true) {
        co_await Seconds(random.Range(ShortestRest, LongestRest));
        // A star at 0 grows to 1 next, and one at 1 shrinks to 0.
        scale = 1 - scale;
        // Qualified because this class's own `Play` hides the inherited one.
        co_await Behaviour::Play(Tween::Scale(*star, scale, TwinkleSeconds)).Ended();
    }
}

}  // namespace glintfall
