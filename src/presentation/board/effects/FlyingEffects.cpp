/*
 * Names the picture of a collected item and flies pictures and point labels to their targets.
 * PictureOf gives a sprite role of the kind that FlyingItem::Fly looks up in its template. Each
 * flight is one chain of tweens that ends by destroying the node, which also reports the finish.
 */
#include "presentation/board/effects/FlyingEffects.h"

#include <fmt/core.h>

#include "base/Enum.h"
#include "engine/widgets/Image.h"

namespace glintfall {

std::string FlyingItem::PictureOf(GameEntity item) {
    const auto colored = [item](std::string_view kind, std::string_view otherColor) {
        // A missing colour, or one that no drop has, falls back to the kind's default: a box gives
        // "boxRed" when red and "boxPurple" otherwise, a leaf "leafRed" or plain "leaf".
        const bool known = item.hasColor() && IsDropColor(item.color().value);
        return fmt::format("{}{}", kind, known ? NameOf(item.color().value) : otherColor);
    };
    using enum MissionItemType;
    // The mission item is read without a check, so the entity must have one. Types without a case
    // get the glue picture.
    switch (item.missionItem().type) {
        case LeafField: return "leaf";
        case LeafColorField: return colored("leaf", "");
        case BoxColorField: return colored("box", "Purple");
        case FlagField: return colored("flag", "Purple");
        case EddingsFillerField: return colored("edding", "Purple");
        case ButterflyField: return "butterfly";
        case RingBoxField: return "ringBox";
        case BearTrapField: return "bearTrap";
        case NestField:
        case NestMemberField: return "egg";
        case GrapesField: return "grapes";
        default: return "glue";
    }
}

void FlyingItem::Fly(std::string_view picture, Style style, Vec2 from, Vec2 to, float delay) {
    constexpr Vec2 Hop = Vec2{0.15f, -0.3f} * WorldUnit;
    constexpr float HopScale = 1.2f;
    constexpr float ArrivalScale = 0.75f;
    Image& image = Bind<Image>(GetNode().Name());
    image.SetSprite(image.SpriteFor(picture));
    image.SetSize(image.NaturalSize());
    image.SetLocalPosition(from);
    image.SetActive(!style.hiddenWhileWaiting);
    // The call at `delay` also holds back the hop for pictures that are visible from the start. A
    // collected item with a delay of 0.2 s ends its hop at 0.35 s and arrives at 0.75 s.
    PlayToEnd(Tween()
                  .CallAt(delay, [&image] { image.SetActive(true); })
                  .Then(Tween::LocalMove(image, from + Hop, style.hopSeconds))
                  .With(Tween::Scale(image, HopScale, style.hopSeconds))
                  .Then(Tween::LocalMove(image, to, style.flightSeconds))
                  .With(Tween::Scale(image, ArrivalScale, style.flightSeconds)));
}

void AnimatedScoreView::Fly(Vec2 from, Vec2 to, std::function<bool()> isCutShort) {
    constexpr Vec2 Rise = {0, 0.7f * WorldUnit};
    constexpr float RiseSeconds = 0.5f;
    constexpr float FlightSeconds = 0.5f;
    Node& label = GetNode();
    label.SetLocalPosition(from);
    const auto goIfCutShort = [&label, isCutShort = std::move(isCutShort)] {
        // Called on each update of the flight, so the function must not be empty. Destroying the
        // label here reports the finish just as a full flight does.
        if (isCutShort()) {
            label.Destroy();
        }
    };
    // The check hangs on the second tween alone, so a label that is cut short still rises for its
    // 0.5 s first.
    PlayToEnd(Tween::LocalMove(label, from + Rise, RiseSeconds)
                  .Then(Tween::LocalMove(label, to, FlightSeconds).OnUpdate(goIfCutShort)));
}

}  // namespace glintfall
