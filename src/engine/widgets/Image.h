// A node that shows a sprite.
#pragma once

#include "engine/Node.h"

namespace glintfall {

struct Sprite;

/// A nine-slice or solid sprite fills the rectangle. Any other keeps its proportions inside it, unless told
/// to stretch.
class Image : public Node {
public:
    using Node::Node;

    /// An empty name shows nothing; so does an unknown one, which is logged.
    void SetSprite(std::string_view name);
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    std::string_view SpriteName() const;
    /// The size at which the sprite was drawn.
    Vec2 NaturalSize() const;

    /// Multiplies the picture's colours; the children are not affected.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// How much of the picture shows, from the left: 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.f, 1.f); }
    void SetStretches(bool stretches) { _stretches = stretches; }

protected:
    void Draw(Painter& painter) override;
    void DrawSprite(Painter painter, const Sprite* sprite) const;

private:
    const Sprite* _sprite = nullptr;
    Color _tint;
    float _fillAmount = 1;
    bool _stretches = false;
};

}  // namespace glintfall
