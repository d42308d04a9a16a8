/*
 * Turns an area in node coordinates into an item on the draw list. Both Draw forms supply the
 * picture and the inherited tint; Add drops what is transparent, empty or wholly clipped, then
 * fills in the placement.
 */
#include "engine/Painter.h"

namespace glintfall {

void Painter::Draw(const Sprite& sprite, Rect area, Color color) const {
    Add({.sprite = &sprite, .tint = tint * color}, area);
}

void Painter::Draw(const std::shared_ptr<const Lettering>& lettering, Vec2 center) const {
    Add({.lettering = lettering, .tint = tint}, Rect::Around(center, lettering->size));
}

void Painter::Add(DrawItem item, Rect area) const {
    if (item.tint.a <= 0 || area.IsEmpty() || transform.Bounds(area).Intersection(clip).IsEmpty()) {
        return;
    }
    item.center = transform.Apply(area.Center());
    item.size = area.Size() * transform.scale;
    item.scale = transform.scale;
    item.rotation = transform.rotation;
    item.clip = clip;
    list.items.push_back(std::move(item));
}

}  // namespace glintfall
