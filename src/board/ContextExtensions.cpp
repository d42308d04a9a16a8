/*
 * Builds the entities that make up a board and gives each the components its kind needs. Most
 * functions fill in a Recipe and hand it to CreateContent, which turns the fields that are set
 * into components; overlays, Fields and the stain go through CreateBoardEntity without a Recipe.
 * Two-by-two objects pass through CreateQuarter, so their parent cell must be created before the
 * members that refer to it. Selectables get their colour, goal, visual and destroy animation from
 * SetSelectableColor, which also recolours existing ones and so keeps the four in step. Nothing is
 * remembered here between calls: all results live in the GameContext.
 */
#include "board/ContextExtensions.h"

#include <optional>
#include <stdexcept>

#include "base/Enum.h"
#include "base/Log.h"
#include "base/Random.h"
#include "board/Missions.h"
#include "board/Res.h"

namespace glintfall::ContextExtensions {

namespace {

using Content = FieldContentType;
using Goal = MissionItemType;

/// What a kind of content is made of. Whatever is left out, the entity does without.
struct Recipe {
    Content type;
    // Zero means no Health component at all, not a content with no health left; the water drop is
    // made that way.
    int health = 0;
    std::optional<Goal> goal;
    std::string_view asset;
    bool movable = false;
    // Needed only for contents that start immovable. CreateContent marks the movable ones as cage
    // relevant by itself.
    bool cageRelevant = false;
    GridItemColor color = GridItemColor::Undefined;
    // Left out when its nameAsset is empty, whatever the rest of it holds.
    DamageAnimComponent damageAnim;
};

// Gives the entity either a Position or a TargetPosition, never both. The layer decides how the
// rules see it: IsLocked, for one, looks at FieldContent only.
GameEntity CreateBoardEntity(GameContext& game, GameBoardEntityType layer, IntVector2 cell,
                             bool animate = false) {
    const GameEntity entity = game.CreateEntity();
    entity.AddGameBoardEntity(layer);
    if (animate) {
        // Without a Position the entity is not found by lookups on its cell, so a falling content
        // neither locks the cell nor counts as a neighbour there yet.
        entity.AddTargetPosition(cell);
    } else {
        entity.AddPosition(cell);
    }
    return entity;
}

// Takes the recipe by value, so that its animation can be moved into the entity and the caller's
// braces need no name.
GameEntity CreateContent(GameContext& game, IntVector2 cell, Recipe recipe, bool animate = false) {
    const GameEntity entity = CreateBoardEntity(game, GameBoardEntityType::FieldContent, cell, animate);
    entity.AddFieldContent(recipe.type);
    entity.SetMovable(recipe.movable);
    // Movable can be taken away later, while CageRelevant stays as the note that it may be given
    // back. UnlockCageItems relies on it to tell a caged drop from a rock, which must stay fixed.
    entity.SetCageRelevant(recipe.movable || recipe.cageRelevant);
    if (recipe.health > 0) {
        entity.AddHealth(recipe.health);
    }
    if (recipe.goal) {
        entity.AddMissionItem(*recipe.goal);
    }
    // Undefined leaves the Color component out, so a plain box or rock can be told from a coloured
    // one by the missing component.
    if (recipe.color != GridItemColor::Undefined) {
        entity.AddColor(recipe.color);
    }
    if (!recipe.asset.empty()) {
        entity.AddAsset(recipe.asset);
    }
    if (!recipe.damageAnim.nameAsset.empty()) {
        entity.AddDamageAnim(std::move(recipe.damageAnim));
    }
    return entity;
}

// An overlay lies in its own layer beside whatever content the cell holds. It therefore never
// locks the cell, and a drop may stand on the same cell.
GameEntity CreateOverlay(GameContext& game, IntVector2 cell, int health, Goal goal, std::string_view asset) {
    const GameEntity entity = CreateBoardEntity(game, GameBoardEntityType::Overlay, cell);
    entity.AddHealth(health);
    entity.AddMissionItem(goal);
    entity.SetDestroyableOverlay(true);
    entity.AddAsset(asset);
    return entity;
}

/// `recipe` is that of the parent cell, whose visual covers the whole object.
GameEntity CreateQuarter(GameContext& game, IntVector2 cell, GameEntity parent, Goal memberGoal,
                         Recipe recipe) {
    // The whole recipe is replaced, not patched: a member keeps the type and starting health,
    // while colour and damage animation fall back to nothing. A big pot's member thus has health
    // 3, the goal BigPotMemberField and the visual NestBlocker, but no DamageAnim. Only the parent
    // carries the object's own visual, and GetFourItemsParent finds it by that.
    if (parent) {
        recipe = {
            .type = recipe.type, .health = recipe.health, .goal = memberGoal, .asset = Res::NestBlocker};
    }
    const GameEntity entity = CreateContent(game, cell, std::move(recipe));
    // The parent cell names itself as parent. GetFourItemsForParent can then collect all cells of
    // the object with one comparison.
    entity.AddParentEntity(parent ? parent : entity);
    return entity;
}

// Shared by plain, coloured and metal boxes: a box with all its layers takes 3, any other just 1.
int BoxHealth(bool allLayers) {
    return allLayers ? 3 : 1;
}

// Shared by blockers and rocks, which start at 2, or at 1 when the level places them already
// damaged.
int StoneHealth(bool isDamaged) {
    return isDamaged ? 1 : 2;
}

std::string_view TapeAsset(GridItemConfigSubtype subtype) {
    using enum GridItemConfigSubtype;
    switch (subtype) {
        case TapeHR: return Res::TapeHR;
        case TapeHM: return Res::TapeHM;
        case TapeHL: return Res::TapeHL;
        case TapeVT: return Res::TapeVT;
        case TapeVM: return Res::TapeVM;
        case TapeVB: return Res::TapeVB;
        case TapeHS: return Res::TapeHS;
        case TapeVS: return Res::TapeVS;
        // The empty name is the sign by which CreateTape knows that the subtype is no tape, so no
        // tape may map to an empty asset.
        default: return {};
    }
}

}  // namespace

GameEntity CreateGameBoard(GameContext& game, int width, int height, int maxColors) {
    return game.SetGameBoard(width, height, maxColors);
}

// The Field is what makes a cell playable: IsFieldCell looks for a live one, and a cell without it
// is treated as a hole.
GameEntity CreateField(GameContext& game, IntVector2 cell, bool isEndOfRow) {
    const GameEntity field = CreateBoardEntity(game, GameBoardEntityType::Field, cell);
    field.SetEndOfRow(isEndOfRow);
    return field;
}

GameEntity CreateDry(GameContext& game, IntVector2 cell) {
    constexpr int Health = 3;
    return CreateOverlay(game, cell, Health, Goal::DryField, Res::Dry);
}

GameEntity CreateGlue(GameContext& game, IntVector2 cell) {
    constexpr int Health = 1;
    const GameEntity glue = CreateOverlay(game, cell, Health, Goal::GlueField, Res::Glue);
    // Glue has a content type but stays in the Overlay layer. Lookups by type find it, while
    // IsLocked and the obstacle test for oil, which ask for the FieldContent layer, pass over it.
    glue.AddFieldContent(Content::Glue);
    glue.AddDamageAnim({Res::GlueDestroyAnim, {0}});
    return glue;
}

GameEntity CreateRainbowStain(GameContext& game, IntVector2 cell) {
    const GameEntity stain = CreateBoardEntity(game, GameBoardEntityType::RainbowStain, cell);
    stain.AddAsset(Res::RainbowStain);
    return stain;
}

GameEntity CreateBearTrap(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::BearTrap,
                          .health = 2,
                          .goal = Goal::BearTrapField,
                          .asset = Res::BearTrap,
                          .movable = true});
}

// Has no goal, unlike the otherwise similar rock, so destroying one counts towards no mission
// item.
GameEntity CreateBlocker(GameContext& game, IntVector2 cell, bool isDamaged, GridItemColor color) {
    return CreateContent(
        game, cell,
        {.type = Content::Blocker, .health = StoneHealth(isDamaged), .asset = Res::Blocker, .color = color});
}

// The colour picks the type and the goal as well as the look, so plain and coloured boxes count
// for different goals. The colour tables are indexed only when the colour is defined, as each
// choice evaluates just one of its branches.
GameEntity CreateBox(GameContext& game, IntVector2 cell, GridItemColor color, bool allLayers) {
    const bool plain = color == GridItemColor::Undefined;
    return CreateContent(
        game, cell,
        {.type = plain ? Content::Box : Content::BoxColor,
         .health = BoxHealth(allLayers),
         .goal = plain ? Goal::BoxField : Goal::BoxColorField,
         .asset = plain ? Res::Box : Res::ColorBoxes[color],
         .color = color,
         .damageAnim = {plain ? Res::BoxDestroyAnim : Res::ColorBoxDestroyAnims[color], {0, 1, 2}}});
}

GameEntity CreateButterfly(GameContext& game, IntVector2 cell, bool animate) {
    return CreateContent(game, cell,
                         {.type = Content::Butterfly,
                          .health = 2,
                          .goal = Goal::ButterflyField,
                          .asset = Res::Butterfly,
                          .movable = true,
                          .damageAnim = {Res::ButterflyDestroyAnim, {1}}},
                         animate);
}

GameEntity CreateCage(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::Cage,
                          .health = 1,
                          .goal = Goal::CageField,
                          .asset = Res::Cage,
                          .damageAnim = {Res::CageDestroyAnim, {0}}});
}

GameEntity CreateFish(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::Fish, .health = 1, .goal = Goal::FishField, .asset = Res::Fish});
}

GameEntity CreateFlag(GameContext& game, IntVector2 cell) {
    return CreateContent(
        game, cell,
        {.type = Content::Flag, .health = 2, .goal = Goal::FlagField, .asset = Res::Flag, .movable = true});
}

GameEntity CreateGrapes(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::Grapes,
                          .health = 3,
                          .goal = Goal::GrapesField,
                          .asset = Res::Grapes,
                          .movable = true,
                          .damageAnim = {Res::GrapesDestroyAnim, {1, 2}}});
}

GameEntity CreateGun(GameContext& game, IntVector2 cell) {
    // Columns count from 0 and the middle one belongs to the left: a gun at x = 3 gets GunLeft,
    // one at x = 4 GunRight. The split does not depend on the board's width.
    constexpr int MiddleColumn = 3;
    return CreateContent(game, cell,
                         {.type = Content::Gun,
                          .health = 1,
                          .goal = Goal::GunField,
                          .asset = cell.x > MiddleColumn ? Res::GunRight : Res::GunLeft});
}

// Shares the type of tape but has no visual, goal or health. Being an immovable content, it still
// locks its cell and keeps oil out.
GameEntity CreateInvisibleBlocker(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell, {.type = Content::Tape});
}

GameEntity CreateLeaf(GameContext& game, IntVector2 cell, GridItemColor color, bool animate) {
    const bool plain = color == GridItemColor::Undefined;
    return CreateContent(game, cell,
                         {.type = plain ? Content::Leaf : Content::LeafColor,
                          .health = 1,
                          .goal = plain ? Goal::LeafField : Goal::LeafColorField,
                          .asset = plain ? Res::Leaf : Res::ColorLeaves[color],
                          .movable = true,
                          .color = color},
                         animate);
}

// Starts immovable yet cage relevant, so UnlockCageItems on its cell makes it movable. An ordinary
// box stays fixed there.
GameEntity CreateMetalBox(GameContext& game, IntVector2 cell, bool allLayers) {
    return CreateContent(game, cell,
                         {.type = Content::MetalBox,
                          .health = BoxHealth(allLayers),
                          .goal = Goal::MetalBoxField,
                          .asset = Res::MetalBox,
                          .cageRelevant = true,
                          .damageAnim = {Res::MetalBoxDestroyAnim, {0, 1, 2}}});
}

// Cage relevant, but UnlockCageItems skips whatever counts for OilField, so opening a cage never
// sets oil moving. That exception depends on the goal given here.
GameEntity CreateOil(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::Oil,
                          .health = 1,
                          .goal = Goal::OilField,
                          .asset = Res::Oil,
                          .cageRelevant = true,
                          .damageAnim = {Res::OilDestroyAnim, {0}}});
}

GameEntity CreatePot(GameContext& game, IntVector2 cell, bool animate) {
    return CreateContent(game, cell,
                         {.type = Content::Pot,
                          .health = 1,
                          .goal = Goal::PotField,
                          .asset = Res::Pot,
                          .movable = true,
                          .damageAnim = {Res::PotDestroyAnim, {0}}},
                         animate);
}

GameEntity CreateRingBox(GameContext& game, IntVector2 cell) {
    return CreateContent(game, cell,
                         {.type = Content::RingBox,
                          .health = 2,
                          .goal = Goal::RingBoxField,
                          .asset = Res::RingBox,
                          .movable = true});
}

GameEntity CreateRock(GameContext& game, IntVector2 cell, bool isDamaged, GridItemColor color) {
    return CreateContent(game, cell,
                         {.type = Content::Rock,
                          .health = StoneHealth(isDamaged),
                          .goal = Goal::RockField,
                          .asset = Res::Rock,
                          .color = color});
}

GameEntity CreateTape(GameContext& game, IntVector2 cell, GridItemConfigSubtype subtype) {
    const std::string_view asset = TapeAsset(subtype);
    if (asset.empty()) {
        // A value that NameOf has no name for, such as a number outside the enum, is logged as
        // that number instead of an empty text.
        const std::string name(NameOf(subtype));
        Log::Error("Wrong type for Tape: {}",
                   name.empty() ? std::to_string(static_cast<int>(subtype)) : name);
        // No entity has been created at this point, so nothing is left behind in the game; the
        // caller has to expect an empty result.
        return {};
    }
    return CreateContent(game, cell, {.type = Content::Tape, .asset = asset});
}

GameEntity CreateWaterDrop(GameContext& game, IntVector2 cell, bool animate) {
    return CreateContent(
        game, cell,
        {.type = Content::Water, .goal = Goal::WaterDrop, .asset = Res::WaterDrop, .movable = true}, animate);
}

// Call it first without a parent, then pass the result for the other three cells. Each of the four
// starts with health 3 of its own.
GameEntity CreateBigPot(GameContext& game, IntVector2 cell, GameEntity parent) {
    return CreateQuarter(game, cell, parent, Goal::BigPotMemberField,
                         {.type = Content::BigPot,
                          .health = 3,
                          .goal = Goal::BigPotField,
                          .asset = Res::BigPot,
                          .damageAnim = {Res::PotDestroyAnim, {0, 1, 2}}});
}

// Starts with as much health as there are colours. The coloured fillings are separate entities,
// made by CreateEddingsFiller.
GameEntity CreateEddings(GameContext& game, IntVector2 cell, GameEntity parent) {
    return CreateQuarter(
        game, cell, parent, Goal::EddingsMemberField,
        {.type = Content::Eddings, .health = ColorCount, .goal = Goal::EddingsField, .asset = Res::Eddings});
}

GameEntity CreateNest(GameContext& game, IntVector2 cell, GameEntity parent) {
    return CreateQuarter(game, cell, parent, Goal::NestMemberField,
                         {.type = Content::Nest, .health = 9, .goal = Goal::NestField, .asset = Res::Nest});
}

// Must be placed on the parent's cell, since GetEddingsContent looks nowhere else, and in the
// order of the colours, since that lookup does not sort. The colour has to be a real one: unlike a
// box, a filler has no plain variant to fall back on.
GameEntity CreateEddingsFiller(GameContext& game, IntVector2 cell, GridItemColor color) {
    return CreateContent(game, cell,
                         {.type = Content::EddingsContent,
                          .goal = Goal::EddingsFillerField,
                          .asset = Res::EddingsFillers[color],
                          .color = color});
}

// The upper bound is exclusive: with maxColors 4 the values are 0 to 3. The cast relies on the
// colours being numbered from 0 without gaps.
GridItemColor RandomColor(Random& random, int maxColors) {
    return static_cast<GridItemColor>(random.Range(0, maxColors));
}

FieldContentType RandomLineDestroyer(Random& random) {
    return random.Range(0, 2) == 0 ? Content::LineDestroyerV : Content::LineDestroyerH;
}

// The colour must have an entry in the tables, as it is used as an index unchecked. A type that is
// no selectable throws.
std::string_view ResourcePerTypeAndColor(FieldContentType type, GridItemColor color) {
    switch (type) {
        case Content::ColorDrop: return Res::Drops[color];
        case Content::LineDestroyerH: return Res::DropsH[color];
        case Content::LineDestroyerV: return Res::DropsV[color];
        case Content::NeighbourDestroyer: return Res::Baloons[color];
        default: throw std::out_of_range("Only drops and destroyers can be selectables");
    }
}

GameEntity CreateColorDrop(GameContext& game, IntVector2 cell, GridItemColor color, bool animate) {
    return CreateSelectable(game, Content::ColorDrop, cell, color, animate);
}

GameEntity CreateSelectable(GameContext& game, FieldContentType type, IntVector2 cell, GridItemColor color,
                            bool animate) {
    // Goal and visual are left out of the recipe because they depend on the colour.
    // SetSelectableColor adds them right after, so its Replace calls must also work where the
    // component is still missing.
    const GameEntity entity = CreateContent(game, cell, {.type = type, .movable = true}, animate);
    SetSelectableColor(entity, type, color);
    return entity;
}

// The selectable must have a Position, so it cannot be one that is still falling. The old and the
// new entity share the cell until the old one is removed; searches for live entities skip the one
// marked here.
GameEntity ReplaceSelectable(GameContext& game, GameEntity selectable, FieldContentType type) {
    selectable.SetDestroyed(true);
    const GameEntity replacement =
        CreateSelectable(game, type, selectable.position().value, selectable.selectable().color);
    // CreateSelectable always makes a movable entity, which would free a caged drop. Only Movable
    // is copied: the replacement stays cage relevant, so it can still be unlocked later.
    replacement.SetMovable(selectable.isMovable());
    return replacement;
}

// Pass the type the entity really has, for it is not checked against the FieldContent: another
// selectable type would give the entity the wrong visual.
void SetSelectableColor(GameEntity entity, FieldContentType type, GridItemColor color) {
    entity.ReplaceSelectable(color);
    entity.ReplaceMissionItem(Missions::GetColorDropMissionItemType(color));
    entity.ReplaceAsset(ResourcePerTypeAndColor(type, color));
    ChangeDestroyAnimation(entity, color);
}

void ChangeDestroyAnimation(GameEntity entity, GridItemColor color) {
    // For any other colour the component is left alone, so a new entity gets none and a recoloured
    // one keeps its earlier animation.
    if (IsDropColor(color)) {
        entity.ReplaceDropDestroyAnim(Res::DropDestroyAnims[color]);
    }
}

}  // namespace glintfall::ContextExtensions
