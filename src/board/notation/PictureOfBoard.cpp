/*
 * Draws the running board as a picture. Each field cell gathers its state from all the entities at
 * its position, and each kind of entity sets its own part of the cell, so the order in which they
 * come does not matter except among the fillings.
 */
#include "board/notation/PictureOfBoard.h"

#include "board/GameBoardLogic.h"
#include "board/Res.h"

namespace glintfall {
namespace {

using enum FieldContentType;

void DrawContent(CellPicture& cell, GameEntity content) {
    const FieldContentType type = content.fieldContent().type;
    // The notation has one word for both variants and tells them apart by colour.
    cell.content = type == LeafColor ? Leaf : type == BoxColor ? Box : type;
    cell.health = content.hasHealth() ? content.health().value : 0;
    if (content.hasSelectable()) {
        cell.color = content.selectable().color;
    } else if (content.hasColor()) {
        cell.color = content.color().value;
    }
    if (type == Tape) {
        // The direction of a tape is recognised by the name of its asset.
        const std::string_view piece = content.asset().name;
        cell.standingTape =
            piece == Res::TapeVT || piece == Res::TapeVM || piece == Res::TapeVB || piece == Res::TapeVS;
    }
}

void Draw(CellPicture& cell, GameEntity entity) {
    if (!entity.hasFieldContent()) {
        switch (entity.gameBoardEntity().type) {
            case GameBoardEntityType::Field: cell.waterExit = entity.isEndOfRow(); break;
            case GameBoardEntityType::RainbowStain: cell.rainbowStain = true; break;
            // Any other entity without field content must have health, which is drawn as the dry
            // layer.
            default: cell.dryHealth = entity.health().value; break;
        }
        return;
    }
    switch (entity.fieldContent().type) {
        case Cage: cell.caged = true; break;
        case Glue: cell.glued = true; break;
        case EddingsContent: cell.fillings.push_back(entity.color().value); break;
        default: DrawContent(cell, entity); break;
    }
}

}  // namespace

BoardPicture PictureOf(const GameContext& game) {
    BoardPicture picture(game.gameBoard().columns, game.gameBoard().rows);
    for (IntVector2 position : picture.Cells()) {
        if (!GameBoardLogic::IsFieldCell(game, position)) {
            continue;
        }
        CellPicture& cell = picture[position];
        // Cleared before the entities are drawn, so a field cell with nothing on it becomes "."
        // and not "_".
        cell.hole = false;
        for (GameEntity entity : game.GetEntitiesWithPosition(position)) {
            // Entities already marked for destruction are left out.
            if (!entity.isDestroyed() && !entity.hasDestroyedBy()) {
                Draw(cell, entity);
            }
        }
        // A full set is written as an empty list, so an untouched object equals the one parsed
        // from "E".
        if (cell.fillings.size() == ColorCount) {
            cell.fillings.clear();
        }
    }
    return picture;
}

}  // namespace glintfall
