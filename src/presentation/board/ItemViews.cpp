/*
 * Picks the view for a new visual and carries out the changes of state asked of it later. AttachTo
 * tests the entity and attaches one view; calls such as SetHealth or SetSelected then swap the
 * sprite of the bound image or start an animation on it. Sprites come from the node's template by
 * role. A view with two sprites stores both beside a flag and repaints from them after each
 * setter, so the setters may come in any order.
 */
#include "presentation/board/ItemViews.h"

#include <fmt/core.h>

#include "base/Enum.h"
#include "board/GameBoardLogic.h"
#include "engine/Animator.h"
#include "presentation/board/effects/DestroyEffects.h"
#include "ui/MyExtensions.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

/// The sprites of the roles "<prefix>1", "<prefix>2" and so on, as far as they go.
std::vector<std::string_view> NumberedSprites(const Node& node, std::string_view prefix) {
    const auto& byRole = node.Data().sprites;
    std::vector<std::string_view> sprites;
    while (true) {
        // The first missing number ends the list: with "health1", "health2" and "health4" the
        // result holds two sprites.
        const auto next = byRole.find(fmt::format("{}{}", prefix, sprites.size() + 1));
        if (next == byRole.end()) {
            return sprites;
        }
        // These views do not own their text, so the template's data must outlive them.
        sprites.emplace_back(next->second);
    }
}

}  // namespace

void ItemView::AttachTo(Node& visual, GameEntity entity) {
    // The first match wins, so the order of the tests is part of the rule.
    if (IsInLayer(entity, GameBoardEntityType::Field)) {
        visual.Attach<FieldView>();
    } else if (IsInLayer(entity, GameBoardEntityType::RainbowStain)) {
        visual.Attach<RainbowStainView>();
    } else if (entity.hasHealth()) {
        // Health is tested before content, so a line destroyer that also had health would get this
        // view and not its own.
        visual.Attach<DestructibleView>(entity.hasColor() ? entity.color().value : GridItemColor::Undefined);
    } else if (IsContent(entity, FieldContentType::ColorDrop)) {
        visual.Attach<ColorDropView>();
    } else if (IsContent(entity, FieldContentType::NeighbourDestroyer)) {
        visual.Attach<NeighbourDestroyerView>();
    } else if (entity.hasFieldContent() && IsLineDestroyer(entity.fieldContent().type)) {
        visual.Attach<LineDestroyerView>();
    } else {
        visual.Attach<ItemView>();
    }
}

void ItemView::SetDisabled(bool disabled) {
    constexpr float DisabledAlpha = 0.5f;
    _image.SetTint(_image.Tint().WithAlpha(disabled ? DisabledAlpha : 1));
}

void ItemView::StartBlinkAnim(Callback<> onHalfTargetZoom, Callback<> onFinish) {
    constexpr float Zoom = 1.25f;
    constexpr float Seconds = 0.25f;
    // A blink stopped midway can leave the image anywhere up to 1.25, so the scale is put back to
    // 1 before the next one starts.
    _blink.Kill();
    _image.SetScale(1);
    // The helper takes the finish callback first, the reverse of this method's order. Both have
    // the same type, so a swap would still compile.
    _blink = MyExtensions::StartJumpScaling(_image, Vec2::Both(Zoom), Seconds, 1, std::move(onFinish),
                                            std::move(onHalfTargetZoom));
}

void ItemView::Appear() {
    Animator::Of(_image).Play("Appear");
}

void ItemView::Land() {
    Animator::Of(_image).Play("Land");
}

void ItemView::Jolt() {
    Animator::Of(_image).Play("Jolt");
}

void ColorDropView::SetSelected(bool selected) {
    _isSelected = selected;
    UpdateImage(_isSelected, /*startAnimation=*/true);
}

void ColorDropView::UpdateImage(bool selected, bool startAnimation) {
    // The image itself tells what was shown, so this must be read before the sprite is replaced.
    // Selecting a drop twice blinks it once.
    const bool wasSelected = _image.SpriteName() == _selectedSprite;
    _image.SetSprite(selected ? _selectedSprite : _normalSprite);
    if (selected && !wasSelected && startAnimation) {
        StartBlinkAnim();
    }
}

void ColorDropView::SetNormalSprite(std::string_view sprite) {
    _normalSprite = sprite;
    UpdateImage(_isSelected, /*startAnimation=*/false);
}

void ColorDropView::SetSelectedSprite(std::string_view sprite) {
    _selectedSprite = sprite;
    UpdateImage(_isSelected, /*startAnimation=*/false);
}

void DestroyerView::OnFirstFrame() {
    constexpr float PopScale = 4;
    constexpr float PopSeconds = 0.5f;
    _image.Attach<CreateDestroyerAnimation>().StartAnimation(Vec2::Both(1), Vec2::Both(PopScale), PopSeconds);
}

void LineDestroyerView::SetRotated(bool rotated) {
    _isRotated = rotated;
    UpdateImage();
}

void LineDestroyerView::SetNormalSprite(std::string_view sprite) {
    _normalSprite = sprite;
    UpdateImage();
}

void LineDestroyerView::SetRotatedSprite(std::string_view sprite) {
    _rotatedSprite = sprite;
    UpdateImage();
}

// The colour's own sprites come first: for a red entity, "health1" is looked up only if there is
// no "Red1".
DestructibleView::DestructibleView(Node& node, GridItemColor color)
    : ItemView(node), _sprites(NumberedSprites(node, NameOf(color))) {
    if (_sprites.empty()) {
        _sprites = NumberedSprites(node, "health");
    }
}

void DestructibleView::SetHealth(int health) {
    // The stored health starts at 0, so the first call with a positive health sets the sprite
    // without a jolt.
    if (health < _health) {
        Jolt();
    }
    _health = health;
    if (!_sprites.empty()) {
        // With three sprites, health 5 shows the third and health 0 the first. An empty list has
        // to be kept out, since the upper bound of the clamp would fall below the lower.
        _image.SetSprite(_sprites[std::clamp(health, 1, static_cast<int>(_sprites.size())) - 1]);
    }
}

void FieldView::SetHighlighted(bool highlighted) {
    constexpr Color TransparentColor = Color().WithAlpha(0);
    constexpr Color SelectedColor = Color().WithAlpha(0.3f);
    // A fade-out still running would end by switching the overlay off under the new highlight.
    _fade.Cancel();
    if (highlighted) {
        _destroyerOverlay.SetActive(true);
        _destroyerOverlay.SetTint(TransparentColor);
    }
    ChangeColor(highlighted ? SelectedColor : TransparentColor, highlighted);
}

void FieldView::ChangeColor(Color color, bool active) {
    constexpr float AnimateSeconds = 0.1f;
    // The overlay stays active while it fades out and is switched off only at the end; otherwise
    // it would vanish at once.
    Play(_fade, Tween::Tint(_destroyerOverlay, color, AnimateSeconds).OnComplete([this, active] {
        _destroyerOverlay.SetActive(active);
    }));
}

}  // namespace glintfall
