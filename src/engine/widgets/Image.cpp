/*
 * Draws a sprite in the node's rectangle, either filling it or fitted inside it, and clips the
 * result to the fill amount.
 */
#include "engine/widgets/Image.h"

#include "base/Log.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {
namespace {

Rect FitInside(Rect area, Vec2 size) {
    // The smaller ratio wins: a 50 by 50 sprite in a 200 by 100 area is scaled by 2, not 4, and is
    // centred at 100 by 100.
    return Rect::Around(area.Center(), size * std::min(area.Size().x / size.x, area.Size().y / size.y));
}

}  // namespace

void Image::SetSprite(std::string_view name) {
    _sprite = GetScene().Sprites().Find(name);
    if (!_sprite && !name.empty()) {
        Log::Error("{}: no sprite \"{}\"", Place(), name);
    }
}

std::string_view Image::SpriteName() const {
    return _sprite ? std::string_view(_sprite->name) : std::string_view();
}

Vec2 Image::NaturalSize() const {
    return _sprite ? _sprite->size : Vec2();
}

void Image::Draw(Painter& painter) {
    DrawSprite(painter, _sprite);
}

void Image::DrawSprite(Painter painter, const Sprite* sprite) const {
    if (!sprite) {
        return;
    }
    const bool sliced = sprite->slice != Insets();
    const bool fills = sliced || _stretches || sprite->texture.empty();
    const Rect area = fills ? LocalRect() : FitInside(LocalRect(), sprite->size);
    // Clips instead of squeezing the picture: 0.25 of a 200 wide area shows its left 50 units.
    // `painter` is a copy, so the clip does not reach the children.
    if (_fillAmount < 1) {
        painter.clip =
            painter.clip.Intersection(painter.transform.Bounds({area.min, area.At({_fillAmount, 1})}));
    }
    painter.Draw(*sprite, area, _tint);
}

}  // namespace glintfall
