/*
 * Connects the widgets around the board to the game state, swaps the buckets for the multiplayer
 * image where needed, and shows or hides tutorial hints.
 */
#include "presentation/hud/LevelHud.h"

#include "board/GridConfig.h"
#include "engine/Animator.h"

namespace glintfall {

void LevelHud::Init(Contexts& contexts) {
    _missionInfoView.SubscribeToListenerEvents(contexts.listeners);
    _movesOrSecondsCounterView.Init(contexts);
    _scoreView.Init(contexts);
    _bucketsView.Init(contexts);
    _bucketsView.GetNode().SetActive(!contexts.gameState.isMultiplayer());
    _multiplayerImage.SetActive(contexts.gameState.isMultiplayer());
}

void LevelHud::ShowHint(const TutorialStep* step) {
    if (step && !step->text.empty()) {
        _tutorialMessageText.SetTerm(step->text);
        _tutorialMessage.SetActive(true);
        Animator::Of(_tutorialMessage).Play("Appear");
        // Once set, the flag is not cleared here: later steps without a text leave the hint up,
        // and only a direct HideHint removes it.
        _keepTutorialMsg |= step->keepTutorialMsg;
    } else if (!_keepTutorialMsg) {
        HideHint();
    }
}

}  // namespace glintfall
