/*
 * Works out the most a board can yield for one goal, as a count or as endless. A colour goal
 * depends just on the number of colours in play. For the rest, CountsFor decides which cells of
 * the drawn board count, and GoalSupply::Of then corrects the sum for what play adds and for
 * objects that cover several cells. Nothing is kept between calls.
 */
#include "levels/GoalSupply.h"

#include <algorithm>
#include <map>

#include "board/Missions.h"

namespace glintfall {
namespace {

using Content = FieldContentType;
using enum MissionItemType;

// Goals that look at another property of a cell, such as DryField, GlueField and CageField, have
// no entry. Where two goals share a content, CountsFor separates them by colour.
const std::map<MissionItemType, Content> ContentOfGoal = {
    {WaterDrop, Content::Water},        {LeafField, Content::Leaf},
    {LeafColorField, Content::Leaf},    {RockField, Content::Rock},
    {BoxField, Content::Box},           {BoxColorField, Content::Box},
    {FishField, Content::Fish},         {ButterflyField, Content::Butterfly},
    {PotField, Content::Pot},           {OilField, Content::Oil},
    {FlagField, Content::Flag},         {NestField, Content::Nest},
    {BigPotField, Content::BigPot},     {RingBoxField, Content::RingBox},
    {EddingsField, Content::Eddings},   {GrapesField, Content::Grapes},
    {BearTrapField, Content::BearTrap}, {MetalBoxField, Content::MetalBox}};

bool CountsFor(const CellPicture& cell, MissionItemType goal) {
    // The lookup is guarded because at() throws for a goal without an entry.
    const bool holdsIt = ContentOfGoal.contains(goal) && cell.content == ContentOfGoal.at(goal);
    const bool colored = cell.color != GridItemColor::Undefined;
    switch (goal) {
        case DryField: return cell.dryHealth > 0;
        case GlueField: return cell.glued;
        case CageField: return cell.caged;
        // A box or leaf counts for one of its two goals, never both: the plain goal takes
        // uncoloured ones, the colour goal the rest.
        case LeafField:
        case BoxField: return holdsIt && !colored;
        case LeafColorField:
        case BoxColorField: return holdsIt && colored;
        default: return holdsIt;
    }
}

}  // namespace

GoalSupply GoalSupply::Of(const MissionItemConfig& goal, const BoardPicture& board, int colors,
                          bool hiddenGoals) {
    if (!Missions::IsKeyword(goal.type)) {
        // With 4 colours, the colour of value 3 is endless. The one of value 4 is not, and its
        // count stays 0, so no amount of it can be met.
        return {.endless = static_cast<int>(goal.color) < colors};
    }
    const auto count = [&](auto test) {
        return static_cast<int>(
            std::ranges::count_if(board.Cells(), [&](IntVector2 cell) { return test(board[cell]); }));
    };
    const auto has = [&](Content content) {
        return count([&](const CellPicture& cell) { return cell.content == content; }) > 0;
    };
    const MissionItemType type = Missions::GetMissionItemType(goal.type, goal.color);
    const int onBoard = count([&](const CellPicture& cell) { return CountsFor(cell, type); });

    constexpr int CellsOfTwoByTwo = 4;
    switch (type) {
        case RainbowStain: return {.endless = true};
        case FishField: return {.endless = onBoard > 0};
        // Glue on the board is counted, and a gun makes the supply endless.
        case GlueField: return {onBoard, has(Content::Gun)};
        // Water needs both a source and an exit. If either is missing the count stays 0, however
        // much water is drawn.
        case WaterDrop:
            return {.endless =
                        onBoard > 0 && count([](const CellPicture& cell) { return cell.waterExit; }) > 0};
        case LeafField:
        case LeafColorField:
        case ButterflyField:
        case PotField:
            // Under hidden goals the refill brings these only once a leaf has been hit.
            return {onBoard, !hiddenGoals || has(Content::Leaf)};
        case NestField:
        case BigPotField:
        // These objects fill four cells and each cell is drawn, so 36 nest cells make 9 nests.
        case EddingsField: return {onBoard / CellsOfTwoByTwo};
        default: return {onBoard};
    }
}

}  // namespace glintfall
