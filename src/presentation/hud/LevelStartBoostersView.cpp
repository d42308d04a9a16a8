/*
 * Keeps two booster buttons in step with the player's stock and turns their marks into one choice.
 * The marks live in the buttons themselves, so Choice works it out anew on each call.
 */
#include "presentation/hud/LevelStartBoostersView.h"

#include "player/Player.h"

namespace glintfall {

using Type = LevelStartBoosterType;

LevelStartBoostersView::LevelStartBoostersView(Node& node, Player& player)
    : Behaviour(node), _player(player) {
    for (const Type type : {Type::LineDestroyer, Type::Balloon}) {
        ButtonOf(type).SetCount(player.BoosterCount(type));
    }
    player.LevelStartBoostersChanged.Subscribe(
        *this, [this](Type type, int count) { ButtonOf(type).SetCount(count); });
}

void LevelStartBoostersView::Enable() {
    for (const Type type : {Type::LineDestroyer, Type::Balloon}) {
        ButtonOf(type).Clicked().Subscribe(*this, [this, type] { OnBoosterClick(type); });
    }
}

LevelStartBoosterType LevelStartBoostersView::Choice() const {
    if (_balloon.IsSelected()) {
        return _lineDestroyer.IsSelected() ? Type::Both : Type::Balloon;
    }
    return _lineDestroyer.IsSelected() ? Type::LineDestroyer : Type::None;
}

// Anything other than Balloon gives the line destroyer, so None and Both must not be passed in
// expecting a button of their own.
BoosterButton& LevelStartBoostersView::ButtonOf(Type type) const {
    return type == Type::Balloon ? _balloon : _lineDestroyer;
}

void LevelStartBoostersView::OnBoosterClick(Type type) {
    // With one in stock, a first tap marks the booster and a second unmarks it. With none, the
    // mark stays as it is and the event is raised.
    if (_player.BoosterCount(type) > 0) {
        ButtonOf(type).SetSelected(!ButtonOf(type).IsSelected());
    } else {
        OutOfStock.Raise(type);
    }
}

}  // namespace glintfall
