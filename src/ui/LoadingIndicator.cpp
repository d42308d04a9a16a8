/*
 * Shows a ring of fading elements while a list loads, and turns a pull of that list into a reload.
 * Dragging past the threshold starts the ring, and letting go there calls `_onUpdate`. The node's
 * active flag doubles as the animation state.
 */
#include "ui/LoadingIndicator.h"

#include "engine/widgets/ScrollView.h"

namespace glintfall {
namespace {

constexpr size_t CountElements = 12;
constexpr float Radius = 30;
constexpr double StepSeconds = 0.1;
/// How far the list must be pulled, as a share of its window's height.
constexpr float PullThreshold = 1.f / 15;

}  // namespace

LoadingIndicator::LoadingIndicator(Node& node, ScrollView& scrollRect, Callback<> onUpdate)
    : Behaviour(node), _scrollRect(scrollRect), _onUpdate(std::move(onUpdate)) {
    if (_onUpdate) {
        _scrollRect.Pointer().Drag.Subscribe(*this, [this](Vec2) { OnDragUpdate(); });
        _scrollRect.Pointer().EndDrag.Subscribe(*this, [this](Vec2) { CheckUpdate(); });
    }
    BuildRing();
    Stop();
}

void LoadingIndicator::StartAnimation() {
    // Cancels a rotation that still runs, so a second start leaves one task, not two.
    Stop();
    GetNode().SetActive(true);
    StartTask(_rotation, Rotate());
}

void LoadingIndicator::Stop() {
    _rotation.Cancel();
    GetNode().SetActive(false);
}

void LoadingIndicator::BuildRing() {
    constexpr float Up = 90;
    constexpr float Turn = 360;
    for (size_t i = 0; i < CountElements; ++i) {
        Node& element = GetNode().Instantiate("Shared/LoadingIndicatorElement");
        // Twelve elements stand 30 degrees apart, the first at 90 degrees.
        element.SetLocalPosition(Vec2::Direction(Up + Turn * static_cast<float>(i) / CountElements) * Radius);
        _elements.push_back(&element);
    }
}

Task LoadingIndicator::Rotate() {
    for (size_t startIndex = 0; _scrollRect.VerticalNormalizedPosition() >= 1; ++startIndex) {
        for (size_t i = 0; i < CountElements; ++i) {
            // Alphas rise from 0 to 11/12 around the ring. At `startIndex` 1 element 1 gets 0 and
            // element 0 gets 11/12, so the pattern moves on by one element per step.
            _elements[(startIndex + i) % CountElements]->SetAlpha(static_cast<float>(i) / CountElements);
        }
        co_await Seconds(StepSeconds);
    }
    GetNode().SetActive(false);
}

bool LoadingIndicator::IsPulled() const {
    // The offset is negative while the list is pulled below its top: with a window 600 high, it
    // must go below -40.
    return -_scrollRect.Offset() > _scrollRect.Size().y * PullThreshold;
}

void LoadingIndicator::OnDragUpdate() {
    if (!IsPulled()) {
        Stop();
    } else if (!IsAnimating()) {
        StartAnimation();
    }
}

void LoadingIndicator::CheckUpdate() {
    if (IsPulled()) {
        _onUpdate();
    }
}

}  // namespace glintfall
