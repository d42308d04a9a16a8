/*
 * Builds the entities of a level from its GridConfig. Initialize creates the board, then sends
 * each item that has a field through CreateField, which lays the ground, has CreateContent make
 * what stands on it and adds glue or a cage. Covered contents are spelled in the item's subtype,
 * and CreateCoveredContent mostly calls CreateContent again with the type they have in the open.
 * The grid must list the parent of a two-by-two object before its members, because each member
 * looks its parent up as it is made. Adding the board also triggers Execute, which marks entities
 * beyond its bounds as destroyed.
 */
#include "board/systems/GameBoardSystem.h"

#include <stdexcept>
#include <string>

#include "board/ContextExtensions.h"
#include "board/GameBoardLogic.h"
#include "board/Res.h"

namespace glintfall {

using namespace ContextExtensions;
using namespace GameBoardLogic;

namespace {

using Type = GridItemConfigType;
using Subtype = GridItemConfigSubtype;

// A two-by-two type counts only as a parent or a claimed member, so an item that is neither leaves
// its cell without a field, like a hole.
bool HasField(const GridItemConfig& item) {
    const bool twoByTwo = item.type == Type::BigPot || item.type == Type::Nest || item.type == Type::Eddings;
    return twoByTwo ? item.IsParent() || item.IsMember() : item.type != Type::Empty;
}

}  // namespace

GameBoardSystem::GameBoardSystem(Contexts& contexts, Random& random)
    : RuleSystem(contexts, {GameMatcher::GameBoard.Added()}), _random(random) {}

void GameBoardSystem::Initialize() {
    const GridConfig& grid = *_game.gridConfig().config;
    // Comes first, since CreateSelectable reads the colour limit from this component and
    // BlockEdges tests cells against the board.
    CreateGameBoard(_game, grid.Columns(), grid.Rows(), grid.maxcolors);
    for (const GridItemConfig& item : grid.items) {
        if (HasField(item)) {
            CreateField(item);
        }
    }
    BlockEdges(grid);
    ChooseTiles();
}

void GameBoardSystem::Execute(const std::vector<GameEntity>& /*entities*/) {
    for (const GameEntity entity :
         _game.GetGroup(GameMatcher::AllOf(GameMatcher::GameBoardEntity, GameMatcher::Position))) {
        if (!IsPositionWithinGameBoard(_game, entity.position().value)) {
            entity.SetDestroyed(true);
        }
    }
}

void GameBoardSystem::CreateField(const GridItemConfig& item) {
    const IntVector2 cell = item.Cell();
    const GameEntity field = ContextExtensions::CreateField(_game, cell, item.endOfRow > 0);
    if (item.type == Type::Dry) {
        CreateDry(_game, cell);
    }

    const GameEntity content = CreateContent(item, item.type);
    // Marks cells that start without content, among which GameBoardAppearSystem looks for the
    // place of its first new item. Tape is excluded by type, whatever CreateTape returns.
    field.SetInitialColorDop(!content && item.type != Type::Tape);

    if (item.type == Type::Glue) {
        CreateGlue(_game, cell);
    } else if (item.type == Type::Cage) {
        // A cage may stand over an empty cell, and then there is no content to hold still.
        if (content) {
            content.SetMovable(false);
        }
        CreateCage(_game, cell);
    }
}

// The type is passed apart from the item because under a cover item.type names the cover. A caged
// Box3 arrives first with Cage, then again with Box3 from CreateCoveredContent, and only the
// parameter tells Box3 from Box.
GameEntity GameBoardSystem::CreateContent(const GridItemConfig& item, GridItemConfigType type) {
    const IntVector2 cell = item.Cell();
    const bool damaged = item.subtype == Subtype::Damaged;
    switch (type) {
        case Type::Normal: return CreateNormalContent(item);
        case Type::Dry:
        case Type::Glue:
        case Type::Cage: return CreateCoveredContent(item);
        case Type::Empty: return {};
        case Type::Rock: return CreateRock(_game, cell, damaged, item.color);
        case Type::Blocker: return CreateBlocker(_game, cell, damaged, item.color);
        case Type::Oil: return CreateOil(_game, cell);
        case Type::Tape: return CreateTape(_game, cell, item.subtype);
        case Type::Leaf: return CreateLeaf(_game, cell, item.color);
        case Type::Box:
        case Type::Box3: return CreateBox(_game, cell, item.color, type == Type::Box3);
        case Type::MetalBox:
        case Type::MetalBox3: return CreateMetalBox(_game, cell, type == Type::MetalBox3);
        case Type::Fish: return CreateFish(_game, cell);
        case Type::Butterfly: return CreateButterfly(_game, cell);
        case Type::Pot: return CreatePot(_game, cell);
        case Type::Flag: return CreateFlag(_game, cell);
        case Type::RingBox: return CreateRingBox(_game, cell);
        case Type::Grapes: return CreateGrapes(_game, cell);
        case Type::Gun: return CreateGun(_game, cell);
        case Type::BearTrap: return CreateBearTrap(_game, cell);
        case Type::BigPot: return CreateBigPot(_game, cell, ParentOf(item, Res::BigPot));
        case Type::Nest: return CreateNest(_game, cell, ParentOf(item, Res::Nest));
        case Type::Eddings: return CreateEddings(item);
    }
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is no cell type");
}

GameEntity GameBoardSystem::CreateNormalContent(const GridItemConfig& item) {
    switch (item.subtype) {
        case Subtype::NoContent: return {};
        case Subtype::Water: return CreateWaterDrop(_game, item.Cell());
        case Subtype::LineDestroyerH: return CreateSelectable(item, FieldContentType::LineDestroyerH);
        case Subtype::LineDestroyerV: return CreateSelectable(item, FieldContentType::LineDestroyerV);
        case Subtype::NeighbourDestroyer: return CreateSelectable(item, FieldContentType::NeighbourDestroyer);
        default: return CreateSelectable(item, FieldContentType::ColorDrop);
    }
}

GameEntity GameBoardSystem::CreateCoveredContent(const GridItemConfig& item) {
    // Tested before the switch, which has no case for a metal box: on dry ground or in a cage the
    // same subtypes end in its default as a colour drop.
    if (item.type == Type::Glue &&
        (item.subtype == Subtype::MetalBox || item.subtype == Subtype::MetalBox3)) {
        return CreateMetalBox(_game, item.Cell(), item.subtype == Subtype::MetalBox3);
    }
    switch (item.subtype) {
        case Subtype::NoContent:
        // The item keeps its subtype, so CreateNormalContent, reached through Type::Normal, sees
        // NoContent or Water again and gives nothing or a water drop.
        case Subtype::Water: return CreateContent(item, Type::Normal);
        case Subtype::Oil: return CreateContent(item, Type::Oil);
        case Subtype::Blocker: return CreateContent(item, Type::Blocker);
        case Subtype::BlockerDamaged:
            // Made directly, because CreateContent takes damage from Subtype::Damaged, which this
            // item does not have.
            return CreateBlocker(_game, item.Cell(), /*isDamaged=*/true, item.color);
        case Subtype::Leaf: return CreateContent(item, Type::Leaf);
        case Subtype::Box: return CreateContent(item, Type::Box);
        case Subtype::Box3: return CreateContent(item, Type::Box3);
        case Subtype::Butterfly: return CreateContent(item, Type::Butterfly);
        case Subtype::Pot: return CreateContent(item, Type::Pot);
        case Subtype::Flag: return CreateContent(item, Type::Flag);
        case Subtype::RingBox: return CreateContent(item, Type::RingBox);
        case Subtype::Grapes: return CreateContent(item, Type::Grapes);
        default: return CreateSelectable(item, FieldContentType::ColorDrop);
    }
}

GameEntity GameBoardSystem::CreateEddings(const GridItemConfig& item) {
    const GameEntity eddings =
        ContextExtensions::CreateEddings(_game, item.Cell(), ParentOf(item, Res::Eddings));
    // Each of the four cells comes through here; fillers made for the members too would give four
    // sets instead of one.
    if (item.IsParent()) {
        for (int color = 0; color < ColorCount; ++color) {
            CreateEddingsFiller(_game, item.Cell(), static_cast<GridItemColor>(color));
        }
    }
    return eddings;
}

GameEntity GameBoardSystem::CreateSelectable(const GridItemConfig& item, FieldContentType type) {
    // An item without a colour gets a random one within the level's limit; a given colour is used
    // as it is.
    const GridItemColor color = item.color == GridItemColor::Undefined
                                    ? RandomColor(_random, _game.gameBoard().maxColors)
                                    : item.color;
    return ContextExtensions::CreateSelectable(_game, type, item.Cell(), color);
}

GameEntity GameBoardSystem::ParentOf(const GridItemConfig& item, std::string_view parentAsset) const {
    // The parent itself passes an empty entity. For a member, the parent must already have been
    // made from an earlier item.
    return item.IsParent() ? GameEntity() : GetFourItemsParent(_game, item.ParentCell(), parentAsset);
}

void GameBoardSystem::BlockEdges(const GridConfig& grid) {
    for (const GridItemConfig& item : grid.items) {
        if (item.type == Type::Empty && IsPositionWithinGameBoard(_game, item.Cell()) &&
            IsOnTheEdge(_game, item.Cell())) {
            CreateInvisibleBlocker(_game, item.Cell());
        }
    }
}

void GameBoardSystem::ChooseTiles() {
    for (const GameEntity field : _game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Field)) {
        const IntVector2 cell = field.position().value;
        // Fields beyond the bounds get no tile, as Execute marks them destroyed.
        if (IsPositionWithinGameBoard(_game, cell)) {
            const std::string_view tile = GetItemBgRes(_game, cell);
            field.AddAsset(tile == Res::Field ? GetItemBgInnerRes(_game, cell) : tile);
        }
    }
}

}  // namespace glintfall
