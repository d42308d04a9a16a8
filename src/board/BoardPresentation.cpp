/*
 * Turns events on the board into mission progress, animations and new glue. Init stores the
 * contexts and the random source, lays out the grid and seeds the spawn logs. A destroyed fish
 * counts towards a goal at once, whereas a destroyed gun picks a field now and its glue appears
 * only when the bubble lands. The list of picked fields keeps later guns off the same targets
 * until ResetBubbles clears it.
 */
#include "board/BoardPresentation.h"

#include <algorithm>

#include "base/Random.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/LevelConfig.h"
#include "board/Missions.h"

namespace glintfall {

using namespace GameBoardLogic;

void BoardPresentation::Init(Contexts& contexts, Random& random) {
    // Both are kept as pointers, so they must outlive their use here, and Init must come before
    // any fish or gun is reported.
    _contexts = &contexts;
    _random = &random;
    LayOutGrid(contexts.game.gameBoard().columns, contexts.game.gameBoard().rows);
    SeedSpawnLogs();
    ResetBubbles();
}

void BoardPresentation::ResetBubbles() {
    _newBubbles.clear();
}

void BoardPresentation::FishDestroyed(GameEntity fish, float delay) {
    if (!_contexts->gameState.hasMission()) {
        return;
    }
    std::vector<MissionItem>& items = _contexts->gameState.EditMission().items;
    // Searches from the back and stops at the first match, so one fish counts for one goal: the
    // last active one of its type.
    for (int index = static_cast<int>(items.size()) - 1; index >= 0; --index) {
        if (items[index].isActive && items[index].type == MissionItemType::FishField) {
            ++items[index].currentCount;
            // No fish is ever destroyed, so MissionSystem would never get to open the goal after this one.
            Missions::OpenNextGoals(items);
            // Told after the count and the opening of goals, so it gets the items in their final
            // state.
            OnMissionUpdated(items);
            AnimateFish(fish, index, delay);
            return;
        }
    }
}

void BoardPresentation::GunDestroyed(GameEntity gun, float delay) {
    std::vector<GameEntity> fields =
        _contexts->game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Field);
    std::erase_if(fields, [this](GameEntity field) {
        // A bubble in flight has made no glue yet, so CanTakeBubble alone would offer its field
        // again.
        return std::ranges::count(_newBubbles, field) > 0 || !CanTakeBubble(field.position().value);
    });
    // Pick needs a range that is not empty; with no field left the gun sends no bubble.
    if (fields.empty()) {
        return;
    }
    const GameEntity field = _random->Pick(fields);
    _newBubbles.push_back(field);
    const auto land = [this, field] {
        // The level may have closed meanwhile, or a bubble of the move before may have got there first.
        if (field && CanTakeBubble(field.position().value)) {
            ContextExtensions::CreateGlue(_contexts->game, field.position().value);
        }
    };
    AnimateBubble(gun, field.position().value, delay, {_bubblesInFlight, land});
}

void BoardPresentation::SeedSpawnLogs() {
    constexpr int FirstMove = 1;
    GameStateContext& state = _contexts->gameState;
    // Hidden goals are all shown as a mystery at this point, the first included.
    if (!state.hasMission() || _contexts->game.levelConfig().config->mistery > 0) {
        return;
    }
    // Each item adds its own entry, so two goals of one type log the first move twice.
    for (const MissionItem& item : state.mission().items) {
        switch (item.type) {
            case MissionItemType::LeafColorField:
                state.EditLeafColorLog().moveNumbers.push_back(FirstMove);
                break;
            case MissionItemType::LeafField: state.EditLeafLog().moveNumbers.push_back(FirstMove); break;
            case MissionItemType::ButterflyField:
                state.EditButterflyLog().moveNumbers.push_back(FirstMove);
                break;
            case MissionItemType::PotField: state.EditPotLog().moveNumbers.push_back(FirstMove); break;
            default: break;
        }
    }
}

bool BoardPresentation::CanTakeBubble(IntVector2 cell) const {
    const auto repels = [](GameEntity entity) {
        return CountsFor(entity, MissionItemType::CageField) ||
               CountsFor(entity, MissionItemType::GlueField) || CountsFor(entity, MissionItemType::GunField);
    };
    // The cell must belong to the field and hold no live cage, glue or gun. It is asked twice for
    // each bubble, at the choice and at the landing, as the board can change in between.
    return IsFieldCell(_contexts->game, cell) && !FindLive(_contexts->game, cell, repels);
}

}  // namespace glintfall
