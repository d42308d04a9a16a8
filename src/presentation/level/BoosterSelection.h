// Which in-level booster is in the player's hand: chosen in the bar, explained in a header, used on the
// board.
#pragma once

#include "ecs/Contexts.h"
#include "presentation/hud/BoostersView.h"

namespace glintfall {

/// Attached to the level screen's node.
class BoosterSelection final : public Behaviour, public BoosterUsedListener {
public:
    BoosterSelection(Node& node, Contexts& contexts, Player& player, const LevelConfig& levelConfig);

    void HideBar() { _boostersView.GetNode().SetActive(false); }
    /// Puts the chosen booster back, if there is one.
    void Deselect() { Select(BoosterType::None); }

    /// The player asked for a booster of which there are none left.
    Event<BoosterType> OutOfStock;

private:
    void OnBoosterClicked(BoosterType type);
    void OnBoosterUsed(BoosterType /*type*/) override { Deselect(); }
    bool IsBoardIdle() const;
    void Select(BoosterType type);
    void ShowHeader(BoosterType type);

    Contexts& _contexts;
    Player& _player;
    BoostersView& _boostersView = Bind("boostersView").Attach<BoostersView>();
    Node& _boosterHeader = Bind("boosterHeader");
    Node& _boosterBackground = Bind("boosterBackground");
    Text& _boosterTitle = Bind<Text>("boosterTitle");
    Text& _boosterText = Bind<Text>("boosterText");
    Image& _boosterImg = Bind<Image>("boosterImg");
};

}  // namespace glintfall
