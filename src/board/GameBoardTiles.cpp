// The part of GameBoardLogic that chooses the border tile of each Field.
#include "board/GameBoardLogic.h"
#include "board/Res.h"

namespace glintfall::GameBoardLogic {

using namespace Res;

std::string_view GetItemBgRes(const GameContext& game, IntVector2 cell) {
    // By whether there is a Field [above][below][to the left][to the right].
    static constexpr std::string_view Tiles[2][2][2][2] = {
        {{{FieldSingle, FieldLeftSingle}, {FieldRightSingle, FieldTopBottom}},
         {{FieldTopSingle, FieldTopLeft}, {FieldTopRight, FieldTop}}},
        {{{FieldBottomSingle, FieldBottomLeft}, {FieldBottomRight, FieldBottom}},
         {{FieldLeftRight, FieldLeft}, {FieldRight, Field}}},
    };
    return Tiles[HasTopNeighbour(game, cell)][HasBottomNeighbour(game, cell)][HasLeftNeighbour(game, cell)]
                [HasRightNeighbour(game, cell)];
}

std::string_view GetItemBgInnerRes(const GameContext& game, IntVector2 cell) {
    const std::string_view down = GetItemBgRes(game, cell + Direction::Down);
    const std::string_view left = GetItemBgRes(game, cell + Direction::Left);
    const std::string_view right = GetItemBgRes(game, cell + Direction::Right);
    const std::string_view up = GetItemBgRes(game, cell + Direction::Up);
    const auto isAny = [](std::string_view tile, auto... tiles) { return ((tile == tiles) || ...); };

    // A corner is missing where the borders of two neighbours meet.
    if (isAny(down, FieldLeft, FieldBottomLeft) && isAny(left, FieldBottom, FieldBottomLeft)) {
        return FieldLCB;
    }
    if (isAny(down, FieldRight, FieldBottomRight) && isAny(right, FieldBottom, FieldBottomRight)) {
        return FieldRCB;
    }
    if (isAny(up, FieldLeft, FieldTopLeft, FieldTopSingle) && isAny(left, FieldTop, FieldTopLeft)) {
        if (up == FieldTopSingle && right == FieldTop) {
            return FieldLRCT;
        }
        return up == FieldTopSingle && right == FieldRightSingle ? FieldRCBTL : FieldLCT;
    }
    if (isAny(up, FieldRight, FieldTopRight, FieldTopSingle) && isAny(right, FieldTop, FieldTopRight)) {
        return up == FieldTopSingle && left == FieldLeftSingle ? FieldLCBTR : FieldRCT;
    }

    // A neighbour that sticks out alone leaves a corner on either side of it.
    if (down == FieldBottomSingle) {
        if (left == FieldLeftSingle) {
            return FieldLRCNLT;
        }
        return right == FieldRightSingle ? FieldLRCTRB : FieldLRCB;
    }
    if (up == FieldTopSingle) {
        return FieldLRCT;
    }
    if (left == FieldLeftSingle) {
        return FieldLCBT;
    }
    if (isAny(right, FieldRightSingle, FieldTopBottom)) {
        return FieldRCBT;
    }
    return left == FieldTopBottom ? FieldLCBT : Field;
}

}  // namespace glintfall::GameBoardLogic
