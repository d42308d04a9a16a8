// Where a node is, what the pointer hits, and the walk that draws. Nothing here is cached: a place is worked
// out from the parents when it is asked for, so it is never stale.
#include "engine/Node.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {

// Without a fit, the size is the share of the parent between the anchors plus the size delta: in a
// parent 200 wide, anchors from 0 to 1 and a delta of -20 give 180. A fit needs a parent and a
// positive delta on both axes, because the delta is the divisor below.
Vec2 Node::Size() const {
    if (_fit == Fit::None || !_parent || _sizeDelta.x <= 0 || _sizeDelta.y <= 0) {
        // When the anchors coincide the parent's share is nothing, so the walk up through its size
        // is spared.
        const bool stretches = _parent && _anchors.min != _anchors.max;
        return stretches ? _parent->Size() * _anchors.Size() + _sizeDelta : _sizeDelta;
    }
    const Vec2 room = _fit == Fit::Backdrop ? GetScene().CanvasSize() : _parent->Size();
    const Vec2 ratio = {room.x / _sizeDelta.x, room.y / _sizeDelta.y};
    // The smaller ratio fits the whole node in, the larger one covers the room. A delta of 100 x
    // 50 in a room of 200 x 200 has ratios 2 and 4, so it becomes 200 x 100 or 400 x 200.
    const float factor = _fit == Fit::FitInParent ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // A backdrop grows to cover the canvas but is not shrunk below its size delta.
    return _sizeDelta * (_fit == Fit::Backdrop ? std::max(1.f, factor) : factor);
}

void Node::SetSize(Vec2 size) {
    // Takes off the share that the unfitted branch of Size() adds, so the size asked for comes
    // back from there.
    _sizeDelta = _parent ? size - _parent->Size() * _anchors.Size() : size;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin: a width of 100 with a pivot of 0.5 runs from -50 to 50.
    const Vec2 min = Vec2() - size * _pivot;
    return {min, min + size};
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) {
        return {};
    }
    // Measured in fractions of the parent, from the parent's pivot. Anchors at 1 under a pivot of
    // 0.5 give 0.5, which is 100 units in a parent 200 wide.
    const Vec2 fromPivot = _anchors.At(_pivot) - _parent->_pivot;
    return fromPivot == Vec2() ? fromPivot : _parent->Size() * fromPivot;
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    _anchoredPosition = position - AnchorPoint();
}

Transform Node::WorldTransform() const {
    return _parent ? _parent->WorldTransform().Then(LocalTransform()) : LocalTransform();
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Invert(position) : position);
}

Layout& Node::EditLayout() {
    if (!_layout) {
        _layout = std::make_unique<Layout>();
    }
    return *_layout;
}

void Node::UpdateLayout() {
    // Children settle first, since the parent then fits and arranges them by the sizes they have.
    for (Node& child : Children()) {
        if (child._active) {
            child.UpdateLayout();
        }
    }
    FitContent();
    if (_layout) {
        _layout->Arrange(*this);
    }
}

Node* Node::HitTest(Vec2 pointInParent, bool insideClips) {
    // A scale of zero on either axis could not be inverted below.
    if (!_active || _destroyed || _scale.x == 0 || _scale.y == 0) {
        return nullptr;
    }
    const Vec2 point = LocalTransform().Invert(pointInParent);
    const bool inside = LocalRect().Contains(point);
    // A backdrop forgets the clips of its ancestors, as it does in DrawTree, but its own clip
    // still counts.
    insideClips = (insideClips || _fit == Fit::Backdrop) && (inside || !_clips);
    // Drawing runs forward through the children, so the last one lies on top and is asked first.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (Node* const hit = (*child)->HitTest(point, insideClips)) {
            return hit;
        }
    }
    // The node itself comes after its children, which are tried even when the point is outside it,
    // as they may stick out.
    return _catchesPointer && inside && insideClips ? this : nullptr;
}

void Node::DrawTree(Painter painter) {
    if (!_active || _alpha <= 0 || _scale.x == 0 || _scale.y == 0) {
        return;
    }
    painter.transform = painter.transform.Then(LocalTransform());
    painter.tint.a *= _alpha;
    if (_fit == Fit::Backdrop) {
        painter.clip = Rect::Around({}, painter.list.canvasSize);
    }
    if (_clips) {
        painter.clip = painter.clip.Intersection(painter.transform.Bounds(LocalRect()));
    }
    // A row of a long list is passed over with all that it holds once it is well out of sight.
    if (_parent && _parent->_layout && !_ignoresLayout) {
        const Rect rect = LocalRect();
        // The reach is twice the row's size about its centre, so a row 100 tall is still drawn
        // until it is more than 50 beyond the clip.
        const Rect reach = painter.transform.Bounds(Rect::Around(rect.Center(), rect.Size() * 2));
        // An empty reach proves nothing about the children, so such a node is walked as usual.
        if (!reach.IsEmpty() && reach.Intersection(painter.clip).IsEmpty()) {
            return;
        }
    }
    Draw(painter);
    for (Node& child : Children()) {
        child.DrawTree(painter);
    }
}

}  // namespace glintfall
