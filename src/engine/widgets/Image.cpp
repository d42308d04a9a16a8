#include "engine/widgets/Image.h"

#include <array>

#include "base/Log.h"
#include "engine/Painter.h"
#include "engine/Scene.h"

namespace glintfall {
namespace {

/// The four edges of a nine-slice's three parts along one axis.
struct Cuts {
    /// The borders shrink together where there is no room for both.
    Cuts(float from, float to, float spriteLength, float firstBorder, float lastBorder) {
        const float shrink = std::min(1.f, (to - from) / std::max(1.f, firstBorder + lastBorder));
        area = {from, from + firstBorder * shrink, to - lastBorder * shrink, to};
        source = {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1};
    }

    std::array<float, 4> area;
    std::array<float, 4> source;
};

void DrawSliced(const Painter& painter, const Sprite& sprite, Rect area, Color tint) {
    const Cuts x(area.min.x, area.max.x, sprite.size.x, sprite.slice.left, sprite.slice.right);
    const Cuts y(area.min.y, area.max.y, sprite.size.y, sprite.slice.bottom, sprite.slice.top);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            painter.Draw(sprite, {{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}}, tint,
                         {{x.source[column], y.source[row]}, {x.source[column + 1], y.source[row + 1]}});
        }
    }
}

Rect FitInside(Rect area, Vec2 size) {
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
    if (!sprite || !_enabled) {
        return;
    }
    const bool sliced = sprite->slice != Insets();
    const bool fills = sliced || _stretches || sprite->texture.empty();
    const Rect area = fills ? LocalRect() : FitInside(LocalRect(), sprite->size);
    if (_fillAmount < 1) {
        painter.clip =
            painter.clip.Intersection(painter.transform.Bounds({area.min, area.At({_fillAmount, 1})}));
    }
    if (sliced) {
        DrawSliced(painter, *sprite, area, _tint);
    } else {
        painter.Draw(*sprite, area, _tint);
    }
}

}  // namespace glintfall
