// The one factory of board entities: what each kind of thing is made of, how it looks and what it can take.
#pragma once

#include <string_view>

#include "board/GridConfig.h"
#include "ecs/GameContext.h"

namespace glintfall {
class Random;
}

/// With `animate` a content gets a TargetPosition instead of a Position, and so falls into its cell.
namespace glintfall::ContextExtensions {

// The board and what lies on its cells.

GameEntity CreateGameBoard(GameContext& game, int width, int height, int maxColors);
GameEntity CreateField(GameContext& game, IntVector2 cell, bool isEndOfRow);
GameEntity CreateDry(GameContext& game, IntVector2 cell);
GameEntity CreateGlue(GameContext& game, IntVector2 cell);
GameEntity CreateRainbowStain(GameContext& game, IntVector2 cell);

// Obstacles and collectables. The colour Undefined gives the plain kind.

GameEntity CreateBearTrap(GameContext& game, IntVector2 cell);
GameEntity CreateBlocker(GameContext& game, IntVector2 cell, bool isDamaged, GridItemColor color);
GameEntity CreateBox(GameContext& game, IntVector2 cell, GridItemColor color, bool allLayers);
GameEntity CreateButterfly(GameContext& game, IntVector2 cell, bool animate = false);
GameEntity CreateCage(GameContext& game, IntVector2 cell);
GameEntity CreateFish(GameContext& game, IntVector2 cell);
GameEntity CreateFlag(GameContext& game, IntVector2 cell);
GameEntity CreateGrapes(GameContext& game, IntVector2 cell);
GameEntity CreateGun(GameContext& game, IntVector2 cell);
GameEntity CreateInvisibleBlocker(GameContext& game, IntVector2 cell);
GameEntity CreateLeaf(GameContext& game, IntVector2 cell, GridItemColor color, bool animate = false);
GameEntity CreateMetalBox(GameContext& game, IntVector2 cell, bool allLayers);
GameEntity CreateOil(GameContext& game, IntVector2 cell);
GameEntity CreatePot(GameContext& game, IntVector2 cell, bool animate = false);
GameEntity CreateRingBox(GameContext& game, IntVector2 cell);
GameEntity CreateRock(GameContext& game, IntVector2 cell, bool isDamaged, GridItemColor color);
/// Logs an error and gives no entity for a subtype that is no tape.
GameEntity CreateTape(GameContext& game, IntVector2 cell, GridItemConfigSubtype subtype);
GameEntity CreateWaterDrop(GameContext& game, IntVector2 cell, bool animate = false);

// One cell of a two-by-two object: a member of `parent`, or without one the parent cell itself.

GameEntity CreateBigPot(GameContext& game, IntVector2 cell, GameEntity parent = {});
GameEntity CreateEddings(GameContext& game, IntVector2 cell, GameEntity parent = {});
GameEntity CreateNest(GameContext& game, IntVector2 cell, GameEntity parent = {});
GameEntity CreateEddingsFiller(GameContext& game, IntVector2 cell, GridItemColor color);

// Selectables: drops, line destroyers and balloons.

/// One of the first `maxColors` colours.
GridItemColor RandomColor(Random& random, int maxColors);
/// LineDestroyerV or LineDestroyerH.
FieldContentType RandomLineDestroyer(Random& random);
std::string_view ResourcePerTypeAndColor(FieldContentType type, GridItemColor color);

GameEntity CreateColorDrop(GameContext& game, IntVector2 cell, GridItemColor color, bool animate = false);
GameEntity CreateSelectable(GameContext& game, FieldContentType type, IntVector2 cell, GridItemColor color,
                            bool animate = false);
/// Marks a selectable Destroyed and puts one of another type in its cell, as coloured and as caged as it was.
GameEntity ReplaceSelectable(GameContext& game, GameEntity selectable, FieldContentType type);
/// Changes the colour together with the goal, the visual and the destroy animation that go with it.
void SetSelectableColor(GameEntity entity, FieldContentType type, GridItemColor color);
void ChangeDestroyAnimation(GameEntity entity, GridItemColor color);

}  // namespace glintfall::ContextExtensions
