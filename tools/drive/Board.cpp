/*
 * Turns the running level into JSON and plays it through pointer events on the scene. Cells become
 * screen pixels by way of the board's nodes, a drag presses, moves and lifts over those pixels,
 * and frames run in between so that the game can respond. Settle then waits for the board to come
 * to rest, and LetBotPlay repeats choosing, dragging and settling until its moves run out or a
 * result appears.
 */
#include "drive/Board.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/AppServices.h"
#include "base/Enum.h"
#include "playtest/Bot.h"
#include "presentation/board/GameBoardView.h"
#include "presentation/level/GameplayScreen.h"

namespace glintfall {
namespace {

GameplayScreen& LevelOnScreen(HeadlessGame& game) {
    GameplayScreen* const screen = FindLevel(game);
    if (!screen) {
        throw DriveError("no level is on screen");
    }
    return *screen;
}

JsonObject DescribeMission(const MissionItem& item) {
    return JsonObject()
        .Add("type", NameOf(item.type))
        .Add("active", item.isActive)
        .Add("target", item.targetCount)
        .Add("current", item.currentCount);
}

JsonObject DescribeEntity(GameEntity entity) {
    // A typed null lets both branches of the conditionals below convert to JsonValue. It stands
    // for a component the entity lacks, so that every entity has the same keys.
    const JsonValue none = nullptr;
    return JsonObject()
        .Add("id", entity.CreationIndex())
        .Add("x", entity.hasPosition() ? entity.position().value.x : none)
        .Add("y", entity.hasPosition() ? entity.position().value.y : none)
        .Add("layer", NameOf(entity.gameBoardEntity().type))
        .Add("content", entity.hasFieldContent() ? NameOf(entity.fieldContent().type) : none)
        .Add("selectable", entity.hasSelectable() ? NameOf(entity.selectable().color) : none)
        .Add("color", entity.hasColor() ? NameOf(entity.color().value) : none)
        .Add("health", entity.hasHealth() ? entity.health().value : none)
        .Add("mission", entity.hasMissionItem() ? NameOf(entity.missionItem().type) : none)
        .Add("movable", entity.isMovable())
        .Add("disabled", entity.isDisabled())
        .Add("required", entity.isRequired())
        .Add("endOfRow", entity.isEndOfRow())
        .Add("parent", entity.hasParentEntity() ? entity.parentEntity().Parent().CreationIndex() : none)
        .Add("destroyedBy", entity.hasDestroyedBy() ? NameOf(entity.destroyedBy().destroyerType) : none);
}

// Destroyed entities are left out. Sorting by creation index makes the order independent of how
// the group stores them.
std::vector<GameEntity> LiveEntities(const GameContext& game) {
    std::vector<GameEntity> entities;
    for (const GameEntity entity :
         game.GetGroup(GameMatcher::GameBoardEntity.NoneOf(GameMatcher::Destroyed))) {
        entities.push_back(entity);
    }
    std::ranges::sort(entities, {}, &GameEntity::CreationIndex);
    return entities;
}

}  // namespace

GameplayScreen* FindLevel(HeadlessGame& game) {
    // The cast gives null both for a different screen and for no screen at all.
    return dynamic_cast<GameplayScreen*>(game.App().navigation.CurrentMenuScreen());
}

Vec2 PixelOfCell(HeadlessGame& game, IntVector2 cell) {
    const Node* const node = LevelOnScreen(game).BoardView().GetGridCell(cell);
    if (!node) {
        throw DriveError(fmt::format("the board has no cell {},{}", cell.x, cell.y));
    }
    return game.GetScene().ToScreen(node->WorldPosition());
}

void DescribeBoard(HeadlessGame& game, JsonObject& answer) {
    const Contexts& contexts = LevelOnScreen(game).GetContexts();
    const GameStateContext& state = contexts.gameState;
    const GameBoardComponent& board = contexts.game.gameBoard();
    const JsonValue none = nullptr;
    answer.Add("columns", board.columns)
        .Add("rows", board.rows)
        .Add("maxColors", board.maxColors)
        .Add("moves", state.moves().value)
        .Add("maxMoves", state.hasMaxMoves() ? state.maxMoves().value : none)
        .Add("seconds", state.seconds().value)
        .Add("maxSeconds", state.hasMaxSeconds() ? state.maxSeconds().value : none)
        .Add("score", state.score().value)
        .Add("buckets", state.hasBuckets() ? state.buckets().value : none)
        .Add("result", ResultOfLevel(game))
        .Add("missions", state.hasMission() ? JsonArray::Of(state.mission().items, DescribeMission) : none)
        .Add("entities", JsonArray::Of(LiveEntities(contexts.game), DescribeEntity));
}

JsonValue ResultOfLevel(HeadlessGame& game) {
    const GameStateContext& state = LevelOnScreen(game).GetContexts().gameState;
    // Null here means a level without a result yet; no level at all throws in LevelOnScreen.
    return state.hasLevelResult() ? JsonValue(NameOf(state.levelResult().value)) : nullptr;
}

void DragChain(HeadlessGame& game, const std::vector<IntVector2>& cells) {
    Drag(game, cells);
    game.RunFrames(1);
}

void Drag(HeadlessGame& game, const std::vector<IntVector2>& cells) {
    // All are looked up first, so that a bad cell does not leave the finger down.
    std::vector<Vec2> pixels;
    pixels.reserve(cells.size());
    for (const IntVector2 cell : cells) {
        pixels.push_back(PixelOfCell(game, cell));
    }
    if (pixels.empty()) {
        throw DriveError("a chain needs a cell");
    }
    // Three cells take three frames: one after the press and one after each move. The lift runs
    // none, so a caller of Drag must run the next frame itself, as DragChain does.
    game.GetScene().PointerDown(pixels.front());
    game.RunFrames(1);
    for (const Vec2 pixel : pixels | std::views::drop(1)) {
        game.GetScene().PointerMove(pixel);
        game.RunFrames(1);
    }
    game.GetScene().PointerUp(pixels.back());
}

void Settle(HeadlessGame& game) {
    constexpr double Patience = 60;
    // A system hears of what a later one did only in the next frame, so one quiet frame proves nothing.
    constexpr int QuietFramesNeeded = 3;
    int quietFrames = 0;
    // The check counts as it tests, so it relies on RunUntil calling it once before each frame. On
    // a board already at rest it holds at the third call, after two frames. One busy frame sets
    // the count back to zero.
    const auto hasSettled = [&] {
        const GameplayScreen* const screen = FindLevel(game);  // there is none behind the loading screen
        quietFrames =
            screen && screen->TakesTouch() && !game.App().navigation.IsInTransition() ? quietFrames + 1 : 0;
        // A result ends the wait at once, because a finished level need not take touches again.
        return (screen && screen->Result()) || quietFrames >= QuietFramesNeeded;
    };
    game.RunUntil(hasSettled, Patience, "the board to settle");
}

void LetBotPlay(HeadlessGame& game, long moves) {
    Settle(game);
    // The level is looked up anew on each turn, since the frames run by Settle may have replaced
    // the screen. If it has gone, LevelOnScreen throws.
    for (; moves > 0 && !LevelOnScreen(game).Result(); --moves) {
        const Contexts& contexts = LevelOnScreen(game).GetContexts();
        const int movesBefore = contexts.gameState.moves().value;
        // Seeded by the move, so that a game goes the same way however it is split into commands.
        DragChain(game, Bot(game.App().host.seed + movesBefore).ChooseChain(contexts));
        Settle(game);
        // Without this check, a chain that the board ignores would be tried again with the same
        // seed until the moves ran out. A level that has just ended may leave the counter as it
        // was.
        if (contexts.gameState.moves().value == movesBefore && !LevelOnScreen(game).Result()) {
            throw DriveError("the bot's chain made no move");
        }
    }
}

}  // namespace glintfall
