/*
 * Lights buckets in order up to the count reported by the game state, starting with a value that
 * was set before the listener was added.
 */
#include "presentation/hud/BucketsView.h"

#include "ui/MyExtensions.h"

namespace glintfall {

void BucketsView::Init(Contexts& contexts) {
    contexts.listeners.CreateEntity().AddBucketsListener(this);
    if (contexts.gameState.hasBuckets()) {
        SetCount(contexts.gameState.buckets().value);
    }
}

void BucketsView::SetCount(int count) {
    // Going from 0 to 2 activates buckets 0 and 1. A count above the number of buckets stops at
    // the last one.
    for (; _count < count && _count < std::ssize(_buckets); ++_count) {
        Activate(*_buckets[_count]);
    }
}

void BucketsView::Activate(Node& bucket) {
    constexpr float Zoom = 0.3f;
    constexpr float JumpSeconds = 0.3f;
    Node& holder = *bucket.Parent();
    MyExtensions::StartJumpScaling(holder, holder.Scale() * Zoom, JumpSeconds, 1,
                                   {*this, [&bucket] { bucket.SetActive(true); }});
}

}  // namespace glintfall
