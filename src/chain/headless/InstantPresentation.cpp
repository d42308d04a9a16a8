/*
 * Stands in for real animations with a queue of callbacks. Each animation that takes a callback
 * stores it through Play() and returns at once, so a caller is not called back from inside its own
 * call. FinishAnimations() later runs what has been queued.
 */
#include "chain/headless/InstantPresentation.h"

namespace glintfall {

// The swap also keeps the loop valid, since a callback that calls Play() grows _running and not
// the list being walked. If A and B are waiting and A starts C, this call runs A and B, and C
// waits for the next.
void InstantPresentation::FinishAnimations() {
    // The end of one animation may start another, which belongs to the next frame.
    _finishing.swap(_running);
    for (const Callback<>& onFinish : _finishing) {
        onFinish();
    }
    // Must be empty before the next swap, which would otherwise put these callbacks back into
    // _running.
    _finishing.clear();
}

void InstantPresentation::FadeBoardIn(Callback<> onFinish) {
    Play(std::move(onFinish));
}

void InstantPresentation::AnimateMove(GameEntity /*entity*/, Callback<> onFinish) {
    Play(std::move(onFinish));
}

void InstantPresentation::AnimateDestroyLine(const Line& /*line*/, Callback<> onFinish) {
    Play(std::move(onFinish));
}

void InstantPresentation::AnimateDropDestroy(GameEntity /*entity*/, Callback<> onFinish) {
    Play(std::move(onFinish));
}

void InstantPresentation::AnimatePoints(IntVector2 /*cell*/, int /*points*/, Callback<> onFinish) {
    Play(std::move(onFinish));
}

bool InstantPresentation::StartHammerAnimation(GameEntity /*target*/, Callback<> onFinish) {
    return Play(std::move(onFinish));
}

bool InstantPresentation::StartSharkAnimation(int /*row*/, Callback<> onFinish) {
    return Play(std::move(onFinish));
}

bool InstantPresentation::StartSnakeAnimation(int /*column*/, Callback<> onFinish) {
    return Play(std::move(onFinish));
}

void InstantPresentation::AnimateBubble(GameEntity /*gun*/, IntVector2 /*target*/, float /*delay*/,
                                        Callback<> onFinish) {
    Play(std::move(onFinish));
}

bool InstantPresentation::Play(Callback<> onFinish) {
    _running.push_back(std::move(onFinish));
    return true;
}

}  // namespace glintfall
