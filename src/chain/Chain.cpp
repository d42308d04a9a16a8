/*
 * Answers questions about the chain and the boosters from the contexts alone and keeps nothing
 * between calls. The chain is rebuilt from the Selected entities each time, so a list taken
 * earlier does not follow later changes. Each booster's press is a flag of its own in the game
 * state, and two switches map a BoosterType to that flag. IsBoardBusy joins those flags with
 * pause, refill and pending destruction.
 */
#include "chain/Chain.h"

#include "board/GameBoardLogic.h"

namespace glintfall {

std::vector<GameEntity> GetChain(const GameContext& game) {
    std::vector<GameEntity> chain = game.GetEntities(
        GameMatcher::AllOf(GameMatcher::Selected, GameMatcher::Position).NoneOf(GameMatcher::Destroyed));
    // Drops with an equal order fall back on their creation index, so the result does not hang on
    // how the context stores them.
    std::ranges::sort(chain, {},
                      [](GameEntity drop) { return std::pair(drop.selected().order, drop.CreationIndex()); });
    return chain;
}

GameEntity LastSelectedColorDrop(const GameContext& game, const std::vector<GameEntity>& chain) {
    // The search runs from the end: with A, B, C picked and only C on the stain, it gives B.
    const auto lastOffTheStain = std::find_if(chain.rbegin(), chain.rend(), [&](GameEntity drop) {
        return !GameBoardLogic::IsRainbowStainPosition(game, drop.position().value);
    });
    return lastOffTheStain != chain.rend() ? *lastOffTheStain : GameEntity();
}

BoosterType ChosenBooster(const GameStateContext& state) {
    return state.hasPressedInGameBooster() ? state.pressedInGameBooster().boosterType : BoosterType::None;
}

bool IsBoosterPressed(const GameStateContext& state, BoosterType type) {
    switch (type) {
        case BoosterType::Hammer: return state.isPressedHammerBooster();
        case BoosterType::Shark: return state.isPressedSharkBooster();
        case BoosterType::Snake: return state.isPressedSnakeBooster();
        case BoosterType::Shuffle: return state.isPressedShuffleBooster();
        case BoosterType::None: break;
    }
    return false;
}

void SetBoosterPressed(GameStateContext& state, BoosterType type, bool pressed) {
    switch (type) {
        case BoosterType::Hammer: state.SetPressedHammerBooster(pressed); break;
        case BoosterType::Shark: state.SetPressedSharkBooster(pressed); break;
        case BoosterType::Snake: state.SetPressedSnakeBooster(pressed); break;
        case BoosterType::Shuffle: state.SetPressedShuffleBooster(pressed); break;
        case BoosterType::None: break;
    }
}

// Each flag adds 0 or 1. A booster about to run counts itself, so 1 means that no other is in
// progress.
int CountPressedBoosters(const GameStateContext& state) {
    return state.isPressedHammerBooster() + state.isPressedSharkBooster() + state.isPressedSnakeBooster() +
           state.isPressedShuffleBooster();
}

bool IsBoardBusy(const Contexts& contexts) {
    const GameStateContext& state = contexts.gameState;
    // A booster's refill starts only when its victims are gone. Until then they are still Selected, and would
    // pass for a chain of the player's.
    return state.isPaused() || state.isGameBoardRefill() || CountPressedBoosters(state) > 0 ||
           !contexts.game.GetGroup(GameMatcher::DestroyedBy).IsEmpty();
}

}  // namespace glintfall
