// One booster to tap: its picture, and either its stock or the plus that leads to the shop.
#pragma once

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace glintfall {

/// Attached to a node that extends "Level/BoosterButton".
class BoosterButton final : public Behaviour {
public:
    using Behaviour::Behaviour;

    Event<>& Clicked() const { return _button.Clicked; }

    void SetCount(int count);
    /// Dims the picture and the stock.
    void SetEnableStatus(bool enable);
    bool IsSelected() const { return _selectedImage.IsActive(); }
    /// The mark takes the place of the stock.
    void SetSelected(bool selected);

private:
    Button& _button = Bind<Button>(GetNode().Name());
    Node& _image = Bind("image");
    Node& _stock = Bind("stock");
    Node& _badgeImage = Bind("badgeImage");
    Text& _badgeCount = Bind<Text>("badgeCount");
    Node& _shopImage = Bind("shopImage");
    Node& _selectedImage = Bind("selectedImage");
};

}  // namespace glintfall
