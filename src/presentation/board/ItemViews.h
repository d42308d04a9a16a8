// The behaviours on the board's visuals. Each shows one kind of state of its entity.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "ecs/GameContext.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace glintfall {

/// Every visual is an image at scale 1, and whatever animates it ends there, so animations may overlap.
class ItemView : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Gives a new visual the view that its entity's kind needs.
    static void AttachTo(Node& visual, GameEntity entity);

    void SetDisabled(bool disabled);
    void StartBlinkAnim(Callback<> onHalfTargetZoom = {}, Callback<> onFinish = {});

    // These three play the states of "Gameplay/Item".

    /// It came into being on its cell, or changed its colour.
    virtual void Appear();
    void Land();
    void Jolt();

protected:
    Image& _image = Bind<Image>(GetNode().Name());

private:
    TweenHandle _blink;
};

class ColorDropView final : public ItemView {
public:
    using ItemView::ItemView;

    void SetSelected(bool selected);
    void UpdateImage(bool selected, bool startAnimation);
    void SetNormalSprite(std::string_view sprite);
    void SetSelectedSprite(std::string_view sprite);

private:
    bool _isSelected = false;
    std::string _normalSprite{_image.SpriteName()};
    std::string _selectedSprite{_image.SpriteFor("selected")};
};

/// A destroyer announces itself with a large pop.
class DestroyerView : public ItemView {
public:
    using ItemView::ItemView;

    void Appear() final {}

protected:
    void OnFirstFrame() final;
};

class NeighbourDestroyerView final : public DestroyerView {
public:
    using DestroyerView::DestroyerView;

    std::string_view NeighbourSprite() const { return _image.SpriteName(); }
    void SetNeighbourSprite(std::string_view sprite) { _image.SetSprite(sprite); }
};

class LineDestroyerView final : public DestroyerView {
public:
    using DestroyerView::DestroyerView;

    void SetRotated(bool rotated);
    void SetNormalSprite(std::string_view sprite);
    void SetRotatedSprite(std::string_view sprite);

private:
    void UpdateImage() { _image.SetSprite(_isRotated ? _rotatedSprite : _normalSprite); }

    bool _isRotated = false;
    std::string _normalSprite{_image.SpriteName()};
    std::string _rotatedSprite{_image.SpriteFor("rotated")};
};

/// The template names a sprite for each health: "health1", "health2", and "Red1", "Red2" if it also serves
/// coloured entities. One that names none looks the same at every health.
class DestructibleView final : public ItemView {
public:
    DestructibleView(Node& node, GridItemColor color);

    void SetHealth(int health);

private:
    std::vector<std::string_view> _sprites;
    int _health = 0;
};

class FieldView final : public ItemView {
public:
    using ItemView::ItemView;

    void SetHighlighted(bool highlighted);

private:
    void ChangeColor(Color color, bool active);

    Image& _destroyerOverlay = Bind<Image>("destroyerOverlay");
    Scope _fade;
};

class RainbowStainView final : public ItemView {
public:
    using ItemView::ItemView;

    void SetDisplayCount(int count) { _label.SetNumber(std::max(0, count)); }

private:
    Text& _label = Bind<Text>("label");
};

}  // namespace glintfall
