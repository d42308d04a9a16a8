// The one finger (or mouse): what it tells nodes, and the routing that decides which node it tells.
#pragma once

#include "base/Event.h"
#include "engine/Geometry.h"

namespace glintfall {

class Node;

/// Positions are world positions. Each kind of event goes to the nearest node that listens for it, at or
/// above the one that was hit.
struct PointerEvents {
    /// `Down` is always followed by `Up`, wherever the pointer then is, or as soon as a drag takes it over.
    Event<Vec2> Down;
    Event<Vec2> Up;
    /// After `Up`, when the pointer was lifted over the node that it pressed.
    Event<> Click;

    Event<Vec2> BeginDrag;
    Event<Vec2> Drag;
    Event<Vec2> EndDrag;

    /// Notches, positive away from the player.
    Event<float> Wheel;
};

class PointerRouter {
public:
    explicit PointerRouter(Node& root) : _root(root) {}

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Wheel(Vec2 point, float notches);

    /// The node that a press at that point would reach, if any.
    Node* PressTargetAt(Vec2 point) const;

private:
    /// How far the pointer travels before a list takes it away from the button under it.
    static constexpr float DragThreshold = 12;

    Node& _root;
    Weak<Node> _pressed;
    Weak<Node> _dragged;
    Vec2 _pressedAt;
    bool _dragging = false;
};

}  // namespace glintfall
