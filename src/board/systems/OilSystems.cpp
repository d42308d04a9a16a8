/*
 * Oil grows in two steps that share the OilToBeCreated flag. The check system looks at a batch of
 * destroyed contents and raises the flag; at the end of the move the create system lowers it,
 * picks a cell beside live oil, removes the content there and puts new oil in its place. An active
 * oil goal grows along with it.
 */
#include "board/systems/OilSystems.h"

#include <algorithm>

#include "base/Random.h"
#include "board/BoardPresentation.h"
#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/Missions.h"

namespace glintfall {

using namespace GameBoardLogic;

void CheckIsOilToBeCreatedSystem::Execute(const std::vector<GameEntity>& batch) {
    const bool oilDestroyed = std::ranges::any_of(
        batch, [](GameEntity entity) { return IsContent(entity, FieldContentType::Oil); });
    // Destruction that comes without a touch-up in the input context leaves the flag as it is. The
    // last test below asks for live oil, because without any there is nothing to grow from.
    const bool byRelease = !_contexts.input.GetGroup(InputMatcher::TouchUpInput).IsEmpty();
    if (!oilDestroyed && byRelease && !GetLiveContents(_game, FieldContentType::Oil).empty()) {
        _state.SetOilToBeCreated(true);
    }
}

void CreateOilSystem::OnMoveEnded() {
    if (!_state.isOilToBeCreated()) {
        return;
    }
    // Lowered before the search, so that a move that finds no cell does not carry its growth over
    // to the next one.
    _state.SetOilToBeCreated(false);
    const std::optional<IntVector2> cell = PickCell();
    if (!cell) {
        return;
    }
    // Without DestroyedBy: a swallowed drop earns no points and counts for no goal.
    if (const GameEntity swallowed = FindLive(_game, *cell, GameBoardEntityType::FieldContent)) {
        swallowed.SetDestroyed(true);
    }
    // Reached only once a cell is found, so the goal is not raised without new oil to match.
    RaiseOilGoal();
    ContextExtensions::CreateOil(_game, *cell);
}

std::optional<IntVector2> CreateOilSystem::PickCell() {
    std::vector<GameEntity> sources = GetLiveContents(_game, FieldContentType::Oil);
    // Oil under a live cage cannot spread, though it still counts as live oil when the flag is
    // raised.
    std::erase_if(sources, [this](GameEntity oil) {
        return FindLive(_game, oil.position().value, FieldContentType::Cage).IsEnabled();
    });
    // Each source tried leaves the list, so the loop ends even if no oil has a cell in reach.
    // Picking the source before the cell gives oil with several open sides no extra weight.
    while (!sources.empty()) {
        const GameEntity source = _random.Pick(sources);
        std::erase(sources, source);
        const std::vector<IntVector2> cells = CellsInReachOf(source.position().value);
        if (!cells.empty()) {
            return _random.Pick(cells);
        }
    }
    return std::nullopt;
}

std::vector<IntVector2> CreateOilSystem::CellsInReachOf(IntVector2 source) const {
    const auto feedsOil = [](GameEntity entity) {
        return entity.hasFieldContent() || IsInLayer(entity, GameBoardEntityType::Overlay);
    };
    std::vector<IntVector2> cells;
    for (const IntVector2 side : Direction::Sides) {
        const std::optional<IntVector2> cell = CreateOilOptionGridCell(_game, source, side);
        // A cell with neither content nor overlay is passed over: oil needs something to take.
        if (cell && FindLive(_game, *cell, feedsOil)) {
            cells.push_back(*cell);
        }
    }
    return cells;
}

void CreateOilSystem::RaiseOilGoal() {
    if (!_state.hasMission()) {
        return;
    }
    std::vector<MissionItem>& items = _state.EditMission().items;
    MissionItem* goal = Missions::Find(items, MissionItemType::OilField);
    if (goal != nullptr && goal->isActive) {
        // A target of 10 becomes 11, as there is now one more oil to clear. A goal that is not
        // active yet keeps its target.
        ++goal->targetCount;
        Presentation().OnMissionUpdated(items);
    }
}

}  // namespace glintfall
