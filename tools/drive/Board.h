// The board of the running level, as a player sees and touches it. All of these throw `DriveError` if no
// level is on screen.
#pragma once

#include <vector>

#include "base/JsonWriter.h"
#include "drive/HeadlessGame.h"
#include "ecs/IntVector2.h"

namespace glintfall {

class GameplayScreen;

/// This one gives null instead.
GameplayScreen* FindLevel(HeadlessGame& game);

void DescribeBoard(HeadlessGame& game, JsonObject& answer);
/// The name of the level's result, or null.
JsonValue ResultOfLevel(HeadlessGame& game);

Vec2 PixelOfCell(HeadlessGame& game, IntVector2 cell);
/// Presses on the first cell, drags through the others and lifts, a frame each.
void DragChain(HeadlessGame& game, const std::vector<IntVector2>& cells);
/// The same, but the frame that sees the lift is left to the caller.
void Drag(HeadlessGame& game, const std::vector<IntVector2>& cells);
/// Runs until the board takes a touch again or the level has a result.
void Settle(HeadlessGame& game);
/// Stops early at a result.
void LetBotPlay(HeadlessGame& game, long moves);

}  // namespace glintfall
