// A window on a taller node, moved by dragging or by the wheel, with inertia and a spring at both ends.
#pragma once

#include "engine/Node.h"

namespace glintfall {

/// Its child "content" hangs from the top edge: anchored at the top, with its pivot at its own top. Whoever
/// wants to hear of drags subscribes to `Pointer()`; the view has moved by the time they are told.
class ScrollView : public Node {
public:
    explicit ScrollView(Scene& scene);

    Node& Content();

    /// How far the content has moved up: 0 at the top, and negative while it is pulled down past that.
    float Offset() { return Content().AnchoredPosition().y; }
    float MaxOffset() { return std::max(0.f, Content().Size().y - Size().y); }
    /// 1 at the top and 0 at the bottom; beyond those while overscrolled.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    /// Scrolls at once, and no further than needed to show all of a node of the content.
    void Reveal(const Node& node);

protected:
    void Tick() override;

private:
    void SetOffset(float offset);
    void JumpTo(float offset);
    float LocalY(Vec2 worldPoint) const { return WorldTransform().Invert(worldPoint).y; }
    void DragTo(Vec2 point);
    void Coast(float seconds);

    Weak<Node> _content;
    float _grabbedAt = 0;  // the pointer's height less the offset, when the drag began
    float _lastOffset = 0;
    float _velocity = 0;
    bool _dragging = false;
};

}  // namespace glintfall
