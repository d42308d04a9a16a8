/*
 * Turns the entities on the board into one grid of scores, filled once by the constructor and only
 * read afterwards. The open goals are read first, because they decide the scores. Drops, obstacles
 * and water then write to their cells, overlays look at the colours that the drops left there, and
 * the rainbow stain goes last. Scores from several sources add up in pickWorth and sweepWorth,
 * whereas touchWorth is set by the obstacle that takes the hit.
 */
#include "playtest/BoardSight.h"

#include <algorithm>

#include "board/GameBoardLogic.h"
#include "board/systems/DestroyerSystems.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

// The player's scale of values. A drop of a wanted colour is 10.
namespace Worth {
constexpr int AnyDrop = 1;
constexpr int NearAGoal = 2;
constexpr int WantedDrop = 10;
constexpr int UnderWater = 22;
constexpr int ObstacleInTheWay = 12;
constexpr int WantedHit = 40;
constexpr int Egg = 20;
constexpr int Destroyer = 18;
constexpr int NeededDestroyer = 45;
}  // namespace Worth

// Whether a chain of this colour beside the obstacle hits it. Eddings need a filling of that
// colour, so with no filling left they yield to none. A colourless obstacle yields to any colour,
// unless only destroyers break it.
bool YieldsTo(const GameContext& game, GameEntity obstacle, GridItemColor color) {
    if (IsContent(obstacle, FieldContentType::Eddings)) {
        return std::ranges::any_of(GetEddingsContent(game, obstacle),
                                   [color](GameEntity filling) { return filling.color().value == color; });
    }
    return !YieldsOnlyToDestroyers(obstacle.fieldContent().type) &&
           (!obstacle.hasColor() || obstacle.color().value == color);
}

}  // namespace

// The size of _cells comes from the two members before it, so they must stay declared in that
// order.
BoardSight::BoardSight(const Contexts& contexts)
    : _columns(contexts.game.gameBoard().columns),
      _rows(contexts.game.gameBoard().rows),
      _cells(static_cast<size_t>(_columns * _rows)) {
    const GameContext& game = contexts.game;
    ReadGoals(contexts.gameState);

    const auto standing = [](GameEntity entity) { return entity.hasPosition() && !entity.isDestroyed(); };
    for (const GameEntity content : game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::FieldContent)) {
        if (!standing(content)) {
            continue;
        }
        // Selectable is asked first: content that also has health is seen as a drop, and water is
        // looked at only when it has neither.
        if (content.hasSelectable()) {
            SeeDrop(game, content);
        } else if (content.hasHealth()) {
            SeeObstacle(game, content);
        } else if (IsContent(content, FieldContentType::Water) && Wants(content)) {
            SeeWater(content.position().value);
        }
    }
    for (const GameEntity overlay : game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Overlay)) {
        if (standing(overlay)) {
            SeeOverlay(overlay);
        }
    }
    if (const GameEntity stain = GetRainbowStain(game); stain && standing(stain)) {
        SeeStain(stain.position().value);
    }
}

int BoardSight::LengthWorth(int drops) const {
    return LineDestroyersEarned(drops) * _destroyerWorth + (_playsForPoints ? drops * Worth::WantedDrop : 0);
}

int BoardSight::StainWorth() const {
    return Wants(MissionItemType::RainbowStain) ? 2 * Worth::WantedDrop : 0;
}

bool BoardSight::Wants(MissionItemType goal) const {
    return std::ranges::find(_openGoals, goal) != _openGoals.end();
}

bool BoardSight::Wants(GameEntity entity) const {
    return entity.hasMissionItem() && Wants(entity.missionItem().type);
}

// Without a mission the goal list stays empty, so Wants answers false for any goal, and drops get
// their full worth for the points instead.
void BoardSight::ReadGoals(const GameStateContext& state) {
    _playsForPoints = !state.hasMission();
    if (state.hasMission()) {
        for (const MissionItem& goal : state.mission().items) {
            if (goal.isActive && !goal.IsCompleted()) {
                _openGoals.push_back(goal.type);
            }
        }
    }
    const bool needed = Wants(MissionItemType::PotField) || Wants(MissionItemType::BigPotField) ||
                        Wants(MissionItemType::MetalBoxField);
    _destroyerWorth = needed ? Worth::NeededDestroyer : Worth::Destroyer;
}

void BoardSight::SeeDrop(const GameContext& game, GameEntity drop) {
    const IntVector2 cell = drop.position().value;
    At(cell).kind = drop.fieldContent().type;
    // The kind is already set, so a destroyer that cannot be picked still fires in a sweep, while
    // the undefined colour keeps chains and the worth of overlays away from the cell.
    if (drop.isDisabled() || IsLocked(game, cell)) {
        return;
    }
    At(cell).color = drop.selectable().color;
    AddClearWorth(cell, _playsForPoints || Wants(drop) ? Worth::WantedDrop : Worth::AnyDrop);
}

void BoardSight::SeeObstacle(const GameContext& game, GameEntity obstacle) {
    const IntVector2 cell = obstacle.position().value;
    const GameEntity cage = FindLive(game, cell, FieldContentType::Cage);
    if (cage && cage != obstacle) {
        // The cage takes the hit, and is worth breaking for what it holds.
        return;
    }
    const GameEntity whole = obstacle.hasParentEntity() ? obstacle.parentEntity().Parent() : obstacle;
    // An unwanted obstacle of worth 12 that shares its cell with a wanted entity other than a drop
    // gets 12 + 40 = 52. Parts of a larger object get no such bonus.
    const bool inTheWayOfAGoal = FindLive(game, cell, [&](GameEntity other) {
                                     return other != whole && !other.hasSelectable() && Wants(other);
                                 }) != GameEntity();
    const int worth =
        HitWorth(whole) + (inTheWayOfAGoal && !obstacle.hasParentEntity() ? Worth::WantedHit : 0);

    CellSight& sight = At(cell);
    // ChainTrial counts touches by this cell, so a chain along two cells of one large object
    // scores a single hit.
    sight.target = whole.position().value;
    sight.countsEachTouch = IsContent(whole, FieldContentType::Nest);
    // Chains cannot break an obstacle that yields only to destroyers, so a sweep over it is worth
    // double: 80 instead of 40 if it is wanted.
    sight.sweepWorth += YieldsOnlyToDestroyers(whole.fieldContent().type) ? 2 * worth : worth;
    for (int color = 0; color < ColorCount; ++color) {
        if (YieldsTo(game, whole, static_cast<GridItemColor>(color))) {
            sight.touchWorth[color] = worth;
        }
    }
    if (Wants(whole)) {
        DrawAttentionTo(cell);
    }
}

int BoardSight::HitWorth(GameEntity obstacle) const {
    const bool wanted = Wants(obstacle);
    switch (obstacle.fieldContent().type) {
        case FieldContentType::Gun: return Wants(MissionItemType::GlueField) ? Worth::WantedDrop : 0;
        case FieldContentType::Fish: return wanted ? Worth::WantedHit : 0;
        // Low, since each touch counts: three drops beside a wanted nest make 3 * 20 = 60.
        case FieldContentType::Nest: return wanted ? Worth::Egg : Worth::AnyDrop;
        // Left alone, it spreads.
        case FieldContentType::Oil: return wanted ? Worth::WantedHit : 2 * Worth::ObstacleInTheWay;
        case FieldContentType::RingBox:
            // An open one shuts again unless the very next move hits it.
            if (wanted && obstacle.health().value == 1) {
                return 3 * Worth::WantedHit;
            }
            [[fallthrough]];
        default: return wanted ? Worth::WantedHit : Worth::ObstacleInTheWay;
    }
}

void BoardSight::SeeOverlay(GameEntity overlay) {
    if (Wants(overlay)) {
        const IntVector2 cell = overlay.position().value;
        if (At(cell).color != GridItemColor::Undefined) {
            AddClearWorth(cell, Worth::WantedHit);
        }
        DrawAttentionTo(cell);
    }
}

void BoardSight::SeeWater(IntVector2 cell) {
    for (cell.y += 1; Contains(cell); cell.y += 1) {
        AddClearWorth(cell, Worth::UnderWater);
    }
}

// Has to follow SeeDrop, which would set the kind back to that of the drop. With the stain wanted,
// a sweep gains 5 * 20 = 100, as much as a chain of five drops gets for crossing it.
void BoardSight::SeeStain(IntVector2 cell) {
    constexpr int CollectedByASweep = 5;
    At(cell).wild = true;
    At(cell).kind = FieldContentType::ColorDrop;
    At(cell).sweepWorth += CollectedByASweep * StainWorth();
}

void BoardSight::AddClearWorth(IntVector2 cell, int worth) {
    At(cell).pickWorth += worth;
    At(cell).sweepWorth += worth;
}

/// When no chain reaches a goal, stirring the drops around and below it is the next best thing.
void BoardSight::DrawAttentionTo(IntVector2 cell) {
    // Twelve cells, from one row above to two below. Only pickWorth rises, so this steers chains
    // and leaves sweeps alone. A cell near two goals gets 2 for each.
    for (int dy = -1; dy <= 2; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (const IntVector2 near = cell + IntVector2{dx, dy}; Contains(near)) {
                At(near).pickWorth += Worth::NearAGoal;
            }
        }
    }
}

}  // namespace glintfall
