/*
 * Turns a node's depth within the content into a normalized scroll position.
 */
#include "ui/ScrollPositionController.h"

#include "engine/Scene.h"
#include "engine/widgets/ScrollView.h"

namespace glintfall {

void ScrollPositionController::SnapTo(const Node& target) {
    constexpr float ScreenHeight = Scene::ReferenceSize.y;
    constexpr float BelowMiddle = 120;

    // The positions and sizes read below depend on the layout.
    _scrollRect.UpdateLayout();
    const Node& contentPanel = _scrollRect.Content();
    const float depth = -contentPanel.WorldTransform().Invert(target.WorldPosition()).y;
    const float range = contentPanel.Size().y - ScreenHeight;
    // A depth of half a screen plus 120 gives 0, the top; content no taller than the screen stays
    // there.
    const float scrolled = range > 0 ? (depth - ScreenHeight / 2 - BelowMiddle) / range : 0;
    _scrollRect.SetVerticalNormalizedPosition(1 - std::clamp(scrolled, 0.f, 1.f));
    _scrollRect.UpdateLayout();
}

}  // namespace glintfall
