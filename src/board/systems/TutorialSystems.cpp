/*
 * Tutorial steps are looked up by the number of moves made, and the current one decides which
 * contents are disabled or required. One system applies it to the whole board and runs the hand
 * animation, while another applies it to contents as they are placed. When a move ends, a third
 * puts the scripted results of the step just played on the board.
 */
#include "board/systems/TutorialSystems.h"

#include <algorithm>

#include "board/BoardPresentation.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/LevelConfig.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

// Shared by the pass over the whole board and the trigger for newly placed contents, so that both
// cover the same kind of entity.
constexpr auto PlacedContent = GameMatcher::AllOf(GameMatcher::FieldContent, GameMatcher::Position);

/// Null when the player is free to choose.
const TutorialStep* CurrentStep(const Contexts& contexts) {
    const TutorialStep* step = contexts.game.gridConfig().config->StepAt(contexts.gameState.moves().value);
    // A step with nothing to select counts as no step, which frees the board instead of disabling
    // it.
    return step != nullptr && !step->fieldsToSelect.empty() ? step : nullptr;
}

void ApplyStep(const TutorialStep* step, GameEntity content) {
    if (step == nullptr) {
        // Both flags are cleared and not just left alone, because an earlier step may have set
        // them.
        content.SetDisabled(false);
        content.SetRequired(false);
        return;
    }
    const IntVector2 cell = content.position().value;
    const bool toSelect = std::ranges::count(step->fieldsToSelect, cell) > 0;
    // Highlighted cells stay enabled without being required; a cell in neither list is disabled.
    content.SetDisabled(!toSelect && std::ranges::count(step->fieldsToHighlight, cell) == 0);
    content.SetRequired(toSelect && step->allFieldsToSelectRequired &&
                        IsContent(content, FieldContentType::ColorDrop));
}

}  // namespace

void TutorialSystem::UpdateGameBoard() {
    const TutorialStep* step = CurrentStep(_contexts);
    for (const GameEntity content : _game.GetGroup(PlacedContent.NoneOf(GameMatcher::Destroyed))) {
        ApplyStep(step, content);
    }
    if (step != nullptr && step->showHand) {
        Presentation().StartHandAnimation(step->fieldsToSelect);
    } else {
        Presentation().StopHandAnimation();
    }
}

TutorialDisableFieldContent::TutorialDisableFieldContent(Contexts& contexts)
    : RuleSystem(contexts, {PlacedContent.Added()}) {}

bool TutorialDisableFieldContent::Filter(GameEntity entity) {
    // A content may have been destroyed or have lost its position since the trigger, and ApplyStep
    // reads the position unchecked.
    return entity.hasFieldContent() && entity.hasPosition() && !entity.isDestroyed();
}

void TutorialDisableFieldContent::Execute(const std::vector<GameEntity>& contents) {
    const TutorialStep* step = CurrentStep(_contexts);
    for (const GameEntity content : contents) {
        ApplyStep(step, content);
    }
}

void TutorialResultSystem::OnMoveEnded() {
    const int moves = _state.moves().value;
    // The move just ended is already counted, so its step is one back: after the first move the
    // count is 1 and step 0 is rewarded.
    const TutorialStep* step = _game.gridConfig().config->StepAt(moves - 1);
    // The count is stored even when there is no step. A second move end at the same count
    // therefore gives nothing.
    if (std::exchange(_movesRewarded, moves) == moves || step == nullptr) {
        return;
    }
    for (const TutorialResult& result : step->result) {
        const GameEntity target =
            FindLive(_game, result.position, [](GameEntity entity) { return entity.hasSelectable(); });
        if (!target) {
            continue;
        }
        if (result.fieldContentType == FieldContentType::Water) {
            PlaceWater(target);
            // Water closes the list: results after it are not placed.
            return;
        }
        PlaceSelectable(target, result.fieldContentType);
    }
}

void TutorialResultSystem::PlaceWater(GameEntity target) {
    // Marked without DestroyedBy, so ScoreSystem pays nothing for the drop that makes way. Its
    // position and movability are still read below.
    target.SetDestroyed(true);
    ContextExtensions::CreateWaterDrop(_game, target.position().value, /*animate=*/true)
        .SetMovable(target.isMovable());
    _state.EditWaterLog().RemoveOldest();

    // A copy, because the record may be played again, or on other boards at the same time.
    auto level = std::make_shared<LevelConfig>(*_game.levelConfig().config);
    // RefillSystem prefers the cell straight above only while the tutorial is pending, so from
    // here on it chooses among all the top neighbours.
    level->isWaterTutorial = LevelConfig::WaterTutorialDone;
    _game.ReplaceLevelConfig(std::move(level));
}

void TutorialResultSystem::PlaceSelectable(GameEntity target, FieldContentType type) {
    ContextExtensions::ReplaceSelectable(_game, target, type);

    // A scripted destroyer stands in for one of the random ones that the move has earned.
    if (IsLineDestroyer(type) && _state.hasLineDestroyersToBeCreated()) {
        // With two earned and one placed by the script, one is left to be created at random.
        --_state.EditLineDestroyersToBeCreated().count;
    } else if (type == FieldContentType::NeighbourDestroyer && _state.hasNeighbourDestroyersToBeCreated()) {
        --_state.EditNeighbourDestroyersToBeCreated().count;
    }
}

}  // namespace glintfall
