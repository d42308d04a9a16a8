/*
 * Lets one in-level booster be chosen at a time and keeps the game state, the bar and the header
 * in step with that choice. A click in the bar reaches OnBoosterClicked, which chooses, puts back
 * or raises OutOfStock. Choosing and putting back both go through Select, the latter with None,
 * and so does the news that a booster was used.
 */
#include "presentation/level/BoosterSelection.h"

#include "base/Enum.h"
#include "board/LevelConfig.h"
#include "chain/Chain.h"
#include "engine/Animator.h"
#include "player/Player.h"

namespace glintfall {

BoosterSelection::BoosterSelection(Node& node, Contexts& contexts, Player& player,
                                   const LevelConfig& levelConfig)
    : Behaviour(node), _contexts(contexts), _player(player) {
    _boostersView.Init(levelConfig.booster.has_value(), player);
    _boostersView.BoosterClicked.Subscribe(*this, [this](BoosterType type) { OnBoosterClicked(type); });
    contexts.listeners.CreateEntity().AddBoosterUsedListener(this);
}

void BoosterSelection::OnBoosterClicked(BoosterType type) {
    if (!IsBoardIdle()) {
        return;
    }
    const BoosterType selected = ChosenBooster(_contexts.gameState);
    // With one booster chosen, a click on a different one matches no branch and does nothing: the
    // first must be put back before another can be taken.
    if (selected == type) {
        Deselect();
    } else if (selected == BoosterType::None && _player.BoosterCount(type) <= 0) {
        OutOfStock.Raise(type);
    } else if (selected == BoosterType::None) {
        Select(type);
    }
}

bool BoosterSelection::IsBoardIdle() const {
    const GameStateContext& state = _contexts.gameState;
    return state.isInitialize() && !state.isPaused() && !state.isGameBoardRefill() &&
           CountPressedBoosters(state) == 0 && _contexts.game.GetGroup(GameMatcher::Selected).IsEmpty();
}

void BoosterSelection::Select(BoosterType type) {
    const bool any = type != BoosterType::None;
    _contexts.gameState.ReplacePressedInGameBooster(type);
    _boosterHeader.SetActive(any);
    _boosterBackground.SetActive(any);
    if (any) {
        ShowHeader(type);
        _boostersView.disableOthers(type);
    } else {
        _boostersView.enableAll();
    }
}

void BoosterSelection::ShowHeader(BoosterType type) {
    constexpr std::string_view TextTerms[] = {"booster_ingame_hammer", "booster_ingame_shark",
                                              "booster_ingame_snake", "booster_ingame_shuffle"};
    // The enum value is the index, so the table must keep the order of BoosterType. None has no
    // place in it, which is why Select calls this only for a real booster.
    const std::string_view term = TextTerms[static_cast<size_t>(type)];
    _boosterTitle.SetTerm(std::string(term) + "_title");
    _boosterText.SetTerm(term);
    _boosterImg.SetSprite(_boosterImg.SpriteFor(NameOf(type)));
    Animator::Of(_boosterHeader).Play("Appear");
}

}  // namespace glintfall
