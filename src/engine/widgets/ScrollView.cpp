#include "engine/widgets/ScrollView.h"

#include "engine/Scene.h"

namespace glintfall {
namespace {

constexpr float UnitsPerNotch = 80;
/// The share of its speed that a coasting list keeps after a second.
constexpr float Deceleration = 0.135f;
/// Per second: how fast an overscrolled list returns, and how fast the measured speed follows the finger.
constexpr float SpringRate = 14;
constexpr float VelocitySmoothing = 20;
/// Below this speed, and this near its end, a list comes to rest.
constexpr float RestSpeed = 10;
constexpr float RestDistance = 0.5f;

/// The further the list is pulled past its end, the less it follows.
float RubberBand(float excess, float viewHeight) {
    constexpr float Give = 0.55f;
    return excess * Give / (1 + std::abs(excess) * Give / std::max(1.f, viewHeight));
}

}  // namespace

ScrollView::ScrollView(Scene& scene) : Node(scene) {
    SetClips(true);
    SetCatchesPointer(true);
    scene.AddTicker(*this);
    Pointer().BeginDrag.Subscribe(*this, [this](Vec2 point) {
        _dragging = true;
        _grabbedAt = LocalY(point) - Offset();
    });
    Pointer().Drag.Subscribe(*this, [this](Vec2 point) { DragTo(point); });
    Pointer().EndDrag.Subscribe(*this, [this](Vec2) { _dragging = false; });
    Pointer().Wheel.Subscribe(*this, [this](float notches) { JumpTo(Offset() - notches * UnitsPerNotch); });
}

Node& ScrollView::Content() {
    if (!_content) {
        _content = Bind("content");
    }
    return *_content;
}

float ScrollView::VerticalNormalizedPosition() {
    return 1 - Offset() / std::max(1.f, MaxOffset());
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    UpdateLayout();
    JumpTo((1 - position) * MaxOffset());
}

void ScrollView::Reveal(const Node& node) {
    UpdateLayout();
    const Rect wanted = node.WorldRect();
    const float above = std::max(0.f, LocalY(wanted.max) - LocalRect().max.y);
    const float below = std::max(0.f, LocalRect().min.y - LocalY(wanted.min));
    JumpTo(Offset() - above + below);
}

void ScrollView::Tick() {
    const float seconds = GetScene().GetClock().DeltaTime();
    if (!_dragging) {
        Coast(seconds);
    } else if (seconds > 0) {
        _velocity =
            Lerp(_velocity, (Offset() - _lastOffset) / seconds, std::min(1.f, seconds * VelocitySmoothing));
    }
    _lastOffset = Offset();
}

void ScrollView::SetOffset(float offset) {
    Content().SetAnchoredPosition({Content().AnchoredPosition().x, offset});
}

void ScrollView::JumpTo(float offset) {
    _velocity = 0;
    SetOffset(std::clamp(offset, 0.f, MaxOffset()));
}

void ScrollView::DragTo(Vec2 point) {
    const float wanted = LocalY(point) - _grabbedAt;
    const float within = std::clamp(wanted, 0.f, MaxOffset());
    SetOffset(within + RubberBand(wanted - within, Size().y));
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + _velocity * seconds;
    const float within = std::clamp(offset, 0.f, MaxOffset());
    const float spring = std::exp(-SpringRate * seconds);
    const float excess = (offset - within) * spring;
    _velocity *= offset == within ? std::pow(Deceleration, seconds) : spring * spring;
    if (std::abs(_velocity) < RestSpeed) {
        _velocity = 0;
    }
    SetOffset(within + (std::abs(excess) < RestDistance ? 0 : excess));
}

}  // namespace glintfall
