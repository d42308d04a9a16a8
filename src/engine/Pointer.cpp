/*
 * Routes the pointer to nodes that listen for it. Press and Wheel hit-test from the root, and
 * Listener climbs from there. Press remembers a press target and a drag target, which may be
 * different nodes; Move can pass the pointer from the first to the second, and Release ends
 * whatever is left.
 */
#include "engine/Pointer.h"

#include "engine/Node.h"

namespace glintfall {
namespace {

/// The nearest node at or above `node` for which `listens` holds, unless that one is not interactable.
Node* Listener(Node* node, auto listens) {
    while (node && !(node->HasPointerEvents() && listens(node->Pointer()))) {
        node = node->Parent();
    }
    return node && node->IsInteractableInHierarchy() ? node : nullptr;
}

}  // namespace

Node* PointerRouter::PressTargetAt(Vec2 point) const {
    return Listener(_root.HitTest(point), [](const PointerEvents& events) {
        return events.Down.HasSubscribers() || events.Click.HasSubscribers();
    });
}

void PointerRouter::Press(Vec2 point) {
    _pressed = PressTargetAt(point);
    _dragged =
        Listener(_root.HitTest(point), [](const auto& events) { return events.Drag.HasSubscribers(); });
    _pressedAt = point;
    _dragging = false;
    if (_pressed) {
        _pressed->Pointer().Down.Raise(point);
    }
}

void PointerRouter::Move(Vec2 point) {
    if (!_dragged) {
        return;
    }
    if (!_dragging) {
        // A node that is both pressed and dragged starts its drag at the first move, without the
        // threshold, and can still get a click.
        if (_pressed.Get() != _dragged.Get()) {
            if ((point - _pressedAt).Length() < DragThreshold) {
                return;
            }
            // Emptied before the event is raised, so the later release sends this node neither a
            // second Up nor a Click.
            if (Node* const pressed = std::exchange(_pressed, {}).Get()) {
                pressed->Pointer().Up.Raise(point);
            }
        }
        _dragging = true;
        // The drag begins where the press was, and the Drag below brings it to the present point.
        _dragged->Pointer().BeginDrag.Raise(_pressedAt);
    }
    _dragged->Pointer().Drag.Raise(point);
}

void PointerRouter::Release(Vec2 point) {
    // All state is cleared before any handler runs.
    Node* const pressed = std::exchange(_pressed, {}).Get();
    Node* const dragged = std::exchange(_dragged, {}).Get();
    const bool wasDragging = std::exchange(_dragging, false);
    if (pressed) {
        pressed->Pointer().Up.Raise(point);
        // Hit-tested after Up, so a change made by its handlers counts.
        if (PressTargetAt(point) == pressed) {
            pressed->Pointer().Click.Raise();
        }
    }
    if (dragged && wasDragging) {
        dragged->Pointer().EndDrag.Raise(point);
    }
}

void PointerRouter::Wheel(Vec2 point, float notches) {
    const auto listens = [](const PointerEvents& events) { return events.Wheel.HasSubscribers(); };
    if (Node* const node = Listener(_root.HitTest(point), listens)) {
        node->Pointer().Wheel.Raise(notches);
    }
}

}  // namespace glintfall
