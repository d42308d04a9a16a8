/*
 * Plays the strokes, splashes, pops and debris of the board. Strokes and splashes go through
 * PlayToEnd, so their node is destroyed when the tween completes and the waiting level hears of
 * it. Debris runs as a task on a node of its own and reports to nobody, while the pop of a new
 * destroyer leaves its node in place.
 */
#include "presentation/board/effects/DestroyEffects.h"

#include <fmt/core.h>

#include "base/Enum.h"
#include "engine/widgets/Particles.h"

namespace glintfall {
namespace {

/// Stays solid for most of the time, so that a splash is not gone before it has spread.
Tween Dissolve(Node& node, float seconds) {
    // Halfway through, the cubic ease has taken only an eighth of the opacity.
    return Tween::Fade(node, 0, seconds).Eased(Ease::InCubic);
}

}  // namespace

void DestroyLineAnim::Init(LineType lineType, GridItemColor color, Rect firstCell, Rect lastCell) {
    constexpr float GrowSeconds = 0.2f;
    constexpr float FadeSeconds = 0.2f;
    Node& stroke = GetNode();
    _brushImage.SetSprite(stroke.SpriteFor(fmt::format("brush{}", NameOf(color))));
    _destroyLineImage.SetSprite(stroke.SpriteFor(fmt::format("stroke{}", NameOf(color))));

    // The template's pivot is at the end that stays: the left one, or the top one.
    Vec2 size = stroke.Size();
    // The stroke starts with no length and its full thickness. The first cell must be the left or
    // the top one, or the length comes out negative: cells spanning 0 to 80 and 320 to 400 give a
    // row's stroke of 400.
    if (lineType == LineType::H) {
        stroke.SetSize({0, size.y});
        size.x = lastCell.max.x - firstCell.min.x;
    } else {
        stroke.SetSize({size.x, 0});
        size.y = firstCell.max.y - lastCell.min.y;
    }
    stroke.SetLocalPosition(firstCell.At(stroke.Pivot()));
    PlayToEnd(Tween::Resize(stroke, size, GrowSeconds)
                  .Eased(Ease::OutExpo)
                  .Then(Tween::Fade(stroke, 0, FadeSeconds)));
}

void DropDestroyAnim::StartAnimation(Vec2 beginSize, Vec2 targetSize, float duration, Node& debrisLayer) {
    Node& splash = GetNode();
    splash.SetScale(beginSize);
    // The debris is a separate node in its own layer, so it neither scales nor fades with the
    // splash and may outlast it.
    DestructibleViewAnimationBase::PlayDebrisOf(splash, debrisLayer);
    PlayToEnd(Tween::Scale(splash, targetSize, duration).With(Dissolve(splash, duration)));
}

void DropDestroyAnim::StartBurst(Node& debrisLayer) {
    constexpr float WaitSeconds = 0.1f;
    constexpr float StepSeconds = 0.2f;
    constexpr float BeginScale = 0.6f;
    constexpr float PeakScale = 2.5f;
    constexpr float EndScale = 0.9f;
    Node& splash = GetNode();
    splash.SetScale(BeginScale);
    splash.SetActive(false);
    // The debris gets the same delay as the splash, so both show at 0.1 s.
    DestructibleViewAnimationBase::PlayDebrisOf(splash, debrisLayer, WaitSeconds);
    // Hidden until 0.1 s, the splash grows to 2.5 by 0.3 s, then shrinks to 0.9 and dissolves
    // together until 0.5 s.
    PlayToEnd(Tween()
                  .CallAt(WaitSeconds, [&splash] { splash.SetActive(true); })
                  .Then(Tween::Scale(splash, PeakScale, StepSeconds))
                  .Then(Tween::Scale(splash, EndScale, StepSeconds))
                  .With(Dissolve(splash, StepSeconds)));
}

void CreateDestroyerAnimation::StartAnimation(Vec2 beginSize, Vec2 endSize, float duration,
                                              Callback<> onFinish) {
    constexpr float Undershoot = 0.8f;
    constexpr float SwingShare = 0.4f;
    constexpr float SettleShare = 0.2f;
    Node& node = GetNode();
    // `endSize` is the peak and `beginSize` the size at rest. With 1, 4 and 0.5 s, the node
    // reaches 4 at 0.2 s, dips to 0.8 at 0.4 s and settles at 1 at 0.5 s.
    Play(Tween::Scale(node, endSize, duration * SwingShare)
             .Then(Tween::Scale(node, beginSize * Undershoot, duration * SwingShare))
             .Then(Tween::Scale(node, beginSize, duration * SettleShare))
             .OnComplete(std::move(onFinish)));
}

bool DestructibleViewAnimationBase::PlayAt(Node& layer, std::string_view path, Vec2 position, float delay) {
    Node* const effect = layer.TryInstantiate(path);
    if (effect) {
        effect->SetLocalPosition(position);
        effect->Attach<DestructibleViewAnimationBase>().Play(delay);
    }
    return effect != nullptr;
}

void DestructibleViewAnimationBase::PlayDebrisOf(const Node& node, Node& layer, float delay) {
    if (const Json& data = node.Data().values; data.Has("debris")) {
        // The node's local position is used unchanged in the other layer, so the node's parent and
        // that layer must share their coordinates. A template that fails to load just means no
        // debris, as the result is ignored.
        PlayAt(layer, data["debris"].AsString(), node.LocalPosition(), delay);
    }
}

Task DestructibleViewAnimationBase::PlayDelayed(float delay) {
    if (delay > 0) {
        co_await Seconds(delay);
    }
    Particles& particles = Bind<Particles>(GetNode().Name());
    particles.Play();
    // The node lives for the delay plus this duration and then removes itself, so callers need not
    // keep hold of it.
    co_await Seconds(particles.Settings().duration);
    GetNode().Destroy();
}

}  // namespace glintfall
