#include "presentation/board/InputController.h"

#include "board/GameBoardLogic.h"
#include "chain/input/Touches.h"
#include "presentation/board/GameBoardView.h"

namespace glintfall {
namespace {

/// A diagonal drag passes the cells beside it at 0.71 of a cell, which leaves an unsteady finger some room.
constexpr float TouchRadius = 0.44f * GameBoardView::CellSize;

/// The cell whose disc holds the point.
std::optional<IntVector2> TouchedCell(const GameBoardView& board, Vec2 point) {
    const auto cell = board.CellAt(point);
    return cell && (point - board.CellCenter(*cell)).Length() <= TouchRadius ? cell : std::nullopt;
}

}  // namespace

InputController::InputController(Node& node, Contexts& contexts, const GameBoardView& board)
    : Behaviour(node), _contexts(contexts), _board(board) {
    node.Pointer().Down.Subscribe(*this, [this](Vec2 world) { OnPointerDown(world); });
    node.Pointer().Drag.Subscribe(*this, [this](Vec2 world) { OnDrag(world); });
    node.Pointer().Up.Subscribe(*this, [this](Vec2 world) { OnPointerUp(world); });
}

void InputController::OnPointerDown(Vec2 world) {
    _lastPoint = _board.ToLayers(world);
    if (const auto cell = TouchedCell(_board, _lastPoint)) {
        OnTouchDownInput(*cell);
    }
}

/// A quick finger jumps several cells between two events, so the whole way since the last one is walked.
void InputController::OnDrag(Vec2 world) {
    constexpr float Stride = 4;
    const Vec2 to = _board.ToLayers(world);
    const Vec2 from = std::exchange(_lastPoint, to);
    const int strides = static_cast<int>(std::ceil((to - from).Length() / Stride));
    std::optional<IntVector2> previous;
    for (int stride = 1; stride <= strides; ++stride) {
        const auto cell =
            TouchedCell(_board, Lerp(from, to, static_cast<float>(stride) / static_cast<float>(strides)));
        if (cell && cell != previous) {
            OnTouchDownInput(*cell);
        }
        previous = cell;
    }
}

void InputController::OnPointerUp(Vec2 world) {
    OnDrag(world);
    const auto cell = _board.CellAt(_lastPoint);
    const bool overField = cell && GameBoardLogic::IsFieldCell(_contexts.game, *cell);
    ReportTouchUp(_contexts, overField ? cell : std::nullopt);
}

void InputController::OnTouchDownInput(IntVector2 cell) {
    for (const GameEntity entity : _contexts.game.GetEntitiesWithPosition(cell)) {
        ReportTouchDown(_contexts, entity);
    }
}

}  // namespace glintfall
