/*
 * Animates boosters with chains of tweens. The hammer and the sweeping figure destroy their node
 * after the last step, which is what reports their finish; the rainbow just calls the callback
 * that it was given.
 */
#include "presentation/board/effects/BoosterEffects.h"

#include "engine/Animator.h"
#include "ui/MyExtensions.h"

namespace glintfall {

void ScraperBoosterAnim::StartScaleAnim(Vec2 targetScale, float duration, Callback<> next) {
    MyExtensions::StartJumpScaling(GetNode(), targetScale, duration, 1, std::move(next));
}

void ScraperBoosterAnim::StartAnimation(Vec2 endPos, float duration) {
    constexpr float KnockScale = 0.8f;
    constexpr float KnockSeconds = 0.375f;
    constexpr int Knocks = 2;
    Node& hammer = GetNode();
    Play(Tween::LocalMove(hammer, endPos, duration).OnComplete([this, &hammer] {
        Animator::Of(hammer).Play("Knock");
        // The hammer goes only after the second knock, and `onFinish` follows from its removal.
        MyExtensions::StartJumpScaling(hammer, Vec2::Both(KnockScale), KnockSeconds, Knocks,
                                       {*this, [&hammer] { hammer.Destroy(); }});
    }));
}

void SweepingBoosterAnim::StartAnimation(Vec2 beginPosition, Vec2 endPosition, float duration) {
    constexpr float EntryDistance = 5 * WorldUnit;
    // The effect stands at the line's beginning, so that is the origin of what follows.
    const Vec2 start = _style.positionOffset;
    // A snake sent from (100, 600) to (100, 200) has its start at (0, 40) and its end at (0,
    // -400), so its trail is 440 long.
    const Vec2 end = endPosition - beginPosition;
    GetNode().SetLocalPosition(beginPosition);
    _figure.SetLocalPosition(_style.axis * EntryDistance);
    SetLength(_trail, (end - start).Length());
    SetLength(_mask, 0);

    // Only the sweep updates the mask, so the trail stays covered during the entry and the wait.
    const auto uncoverTrail = [this, start] { SetLength(_mask, (_figure.LocalPosition() - start).Length()); };
    PlayToEnd(Tween::LocalMove(_figure, start, _style.entrySeconds)
                  .ThenWait(_style.waitSeconds)
                  .Then(Tween::LocalMove(_figure, end, duration).OnUpdate(uncoverTrail)));
}

void SweepingBoosterAnim::SetLength(Node& node, float length) const {
    const Vec2 across = Vec2::Both(1) - _style.axis;
    // Replaces the size along the axis and keeps the other: a row's node of (80, 30) with length
    // 200 becomes (200, 30).
    node.SetSize(node.Size() * across + _style.axis * length);
}

void RainbowBoosterAnim::StartAnimation(Vec2 beginSize, Vec2 targetSize, Callback<> onFinish) {
    constexpr float Duration = 1;
    constexpr float Turn = -360;
    Node& rainbow = GetNode();
    rainbow.SetScale(beginSize);
    // The turn is placed at 0, so it runs beside both halves of the scaling and ends with them.
    Play(Tween::Scale(rainbow, targetSize, Duration / 2)
             .Then(Tween::Scale(rainbow, beginSize, Duration / 2))
             .At(0, Tween::RotateBy(rainbow, Turn, Duration))
             .OnComplete(std::move(onFinish)));
}

}  // namespace glintfall
