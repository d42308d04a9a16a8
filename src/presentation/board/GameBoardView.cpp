// The grid, its tray, the tutorial hand and the moves. The effects are started in GameBoardViewEffects.cpp.
#include "presentation/board/GameBoardView.h"

#include <fmt/core.h>

#include "board/GameBoardLogic.h"
#include "board/Missions.h"
#include "presentation/board/EntityView.h"
#include "presentation/board/ItemViews.h"

namespace glintfall {

using namespace GameBoardLogic;

namespace {

constexpr std::string_view FieldCornerTemplate = "Gameplay/FieldCorner";
constexpr std::string_view FieldExitTemplate = "Gameplay/FieldExit";
constexpr std::string_view TutorialHandTemplate = "Gameplay/TutorialHand";

/// Rows count downward, and y upward.
constexpr Vec2 CellStep = {GameBoardView::CellSize, -GameBoardView::CellSize};

// Converts to float before any arithmetic, so that halving an odd number of cells keeps its half.
Vec2 ToVec2(IntVector2 cell) {
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

// Water on the board is enough, and so is a goal of water drops without any water yet. The
// hasMission test must come first, since mission() is read only where there is one.
bool IsWaterLevel(const Contexts& contexts) {
    const GameStateContext& state = contexts.gameState;
    return !contexts.game.GetEntitiesWithFieldContent(FieldContentType::Water).empty() ||
           (state.hasMission() && Missions::Find(state.mission().items, MissionItemType::WaterDrop));
}

/// A tween of whichever visual the entity has at each step. It belongs to `owner`, so it runs to its end even
/// when the visual is replaced or removed on the way.
Tween Steer(const Owner& owner, GameEntity entity, float seconds, std::function<void(Node&, float)> apply) {
    return Tween::Custom(owner, seconds, [entity, apply = std::move(apply)]() -> Tween::Apply {
        return [entity, apply](float progress) {
            if (Node* const visual = VisualOf(entity)) {
                apply(*visual, progress);
            }
        };
    });
}

}  // namespace

GameBoardView::GameBoardView(Node& node, Contexts& contexts, BoardHud& hud)
    : Behaviour(node), _contexts(contexts), _hud(hud) {}

// Cells are stored row by row: with 9 columns, cell (2,1) is at index 1 * 9 + 2 = 11. Before
// LayOutGrid both counts are zero, so every position is outside and gives null.
Node* GameBoardView::GetGridCell(IntVector2 position) const {
    const bool inside = position.x >= 0 && position.x < _columns && position.y >= 0 && position.y < _rows;
    return inside ? _gridCells[position.y * _columns + position.x] : nullptr;
}

// The grid is centred on the layers' origin. In a 9 by 9 grid the middle cell (4,4) is at (0,0),
// and cell (0,0) is at (-336, 336), four steps of 84 to the left and up.
Vec2 GameBoardView::CellCenter(IntVector2 position) const {
    return (ToVec2(position) - ToVec2({_columns - 1, _rows - 1}) / 2) * CellStep;
}

Vec2 GameBoardView::ToLayers(Vec2 world) const {
    return _grid.WorldTransform().Invert(world);
}

// The entity must have a position. An EddingsContent stands for the Eddings object in its cell, so
// that object decides the place.
Vec2 GameBoardView::RestingPlace(GameEntity entity) const {
    const IntVector2 cell = entity.position().value;
    const GameEntity object = IsContent(entity, FieldContentType::EddingsContent)
                                  ? FindLive(_contexts.game, cell, FieldContentType::Eddings)
                                  : entity;
    // Only an object that is its own parent is centred over its parts; any other stays in its own
    // cell.
    if (!object.hasParentEntity() || object.parentEntity().Parent() != object) {
        return CellCenter(cell);
    }
    const auto parts = GetFourItemsForParent(_contexts.game, object, object.fieldContent().type);
    Vec2 sum;
    // The mean of the parts' cell centres: for cells (2,3), (3,3), (2,4) and (3,4) it is the point
    // where the four meet.
    for (const GameEntity part : parts) {
        sum = sum + CellCenter(part.position().value);
    }
    return parts.empty() ? CellCenter(cell) : sum / static_cast<float>(parts.size());
}

// Rounds to the nearest cell centre, so each cell takes half a step on every side. A point 50
// units right of the first centre gives 50 / 84 = 0.6, hence column 1. Dividing by the negative y
// step makes rows count downward again.
std::optional<IntVector2> GameBoardView::CellAt(Vec2 point) const {
    const Vec2 fromFirst = point - CellCenter({0, 0});
    const IntVector2 cell = {static_cast<int>(std::lround(fromFirst.x / CellStep.x)),
                             static_cast<int>(std::lround(fromFirst.y / CellStep.y))};
    return GetGridCell(cell) ? std::optional(cell) : std::nullopt;
}

// The order is from what is seen to what is planned: a visual caught in mid-move gives its present
// place, and only without one do the target or the resting place count. An entity with none of
// these gives the origin.
Vec2 GameBoardView::PlaceOf(GameEntity entity) const {
    if (const Node* const visual = VisualOf(entity)) {
        return ToLayers(visual->WorldPosition());
    }
    if (entity.hasTargetPosition()) {
        return CellCenter(entity.targetPosition().value);
    }
    return entity.hasPosition() ? RestingPlace(entity) : Vec2();
}

void GameBoardView::LayOutGrid(int columns, int rows) {
    // Both counts must be set before the loops, because CellCenter and GetGridCell work from them.
    _columns = columns;
    _rows = rows;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            Node& cell = _cellsParent.Add(fmt::format("GridCell ({},{})", x, y));
            cell.SetSize(Vec2::Both(CellSize));
            cell.SetLocalPosition(CellCenter({x, y}));
            // Rows form the outer loop, which gives the order that GetGridCell's index expects.
            _gridCells.push_back(&cell);
        }
    }
    FitGrid();
    AddTrim();
}

// Runs again at every tick, so the board follows a change of the node's size. Nine columns make a
// tray 9 * 84 + 20 = 776 wide; in a room 700 wide the scale is 0.9. The 1 in the minimum keeps a
// small board from being enlarged.
void GameBoardView::FitGrid() {
    constexpr float RimWidth = 10;
    const Vec2 tray = ToVec2({_columns, _rows}) * CellSize + Vec2::Both(2 * RimWidth);
    const Vec2 room = GetNode().Size();
    _grid.SetScale(std::min({1.f, room.x / tray.x, room.y / tray.y}));
}

/// The concave corners of the rim, and the arrows that show where water leaves. Both lie over several tiles.
void GameBoardView::AddTrim() {
    constexpr std::pair<IntVector2, std::string_view> Corners[] = {
        {{-1, -1}, "topLeft"}, {{1, -1}, "topRight"}, {{-1, 1}, "bottomLeft"}, {{1, 1}, "bottomRight"}};
    const GameContext& game = _contexts.game;
    const bool showsExits = IsWaterLevel(_contexts);
    for (const GameEntity field : game.GetEntitiesWithGameBoardEntity(GameBoardEntityType::Field)) {
        const IntVector2 cell = field.position().value;
        for (const auto& [diagonal, role] : Corners) {
            // A corner is needed where both side neighbours are fields and the cell between them
            // is not. For cell (2,3) and the top right diagonal, those are (3,3) and (2,2), with
            // (3,2) missing.
            if (IsFieldCell(game, {cell.x + diagonal.x, cell.y}) &&
                IsFieldCell(game, {cell.x, cell.y + diagonal.y}) && !IsFieldCell(game, cell + diagonal)) {
                Node& corner = _trimParent.Instantiate(FieldCornerTemplate);
                corner.Bind<Image>("image").SetSprite(corner.SpriteFor(role));
                // Half a step along the diagonal is the point that the four cells share: for top
                // right, 42 to the right and 42 up.
                corner.SetLocalPosition(CellCenter(cell) + ToVec2(diagonal) * CellStep / 2);
            }
        }
        if (showsExits && field.isEndOfRow()) {
            _trimParent.Instantiate(FieldExitTemplate).SetLocalPosition(CellCenter(cell));
        }
    }
}

void GameBoardView::FadeBoardIn(Callback<> onFinish) {
    constexpr float FadeSeconds = 0.15f;
    Play(Tween::Fade(_grid, 1, FadeSeconds).OnComplete(std::move(onFinish)));
}

void GameBoardView::StartHandAnimation(const std::vector<IntVector2>& waypoints) {
    constexpr float WaitSeconds = 0.5f;
    // Removes a hand that is waiting or already moving, so there is at most one. With no
    // waypoints, this is all the call does.
    StopHandAnimation();
    if (!waypoints.empty()) {
        Delay(_handAnimation, WaitSeconds, [this, waypoints] { ShowHand(waypoints); });
    }
}

void GameBoardView::StopHandAnimation() {
    // Cancelled first, because the tween and its completion refer to the hand that the next line
    // destroys. It also ends a wait that has not yet shown a hand.
    _handAnimation.Cancel();
    _tutorialHandParent.DestroyChildren();
}

// Needs at least one waypoint, which StartHandAnimation makes sure of. Four waypoints take 4 *
// 0.25 = 1 second a pass, and after 30 passes back and forth the hand is removed.
void GameBoardView::ShowHand(const std::vector<IntVector2>& waypoints) {
    constexpr float SecondsPerWaypoint = 0.25f;
    constexpr int Passes = 30;
    std::vector<Vec2> path;
    path.reserve(waypoints.size());
    for (const IntVector2 waypoint : waypoints) {
        path.push_back(CellCenter(waypoint));
    }
    Node& hand = _tutorialHandParent.Instantiate(TutorialHandTemplate);
    hand.SetLocalPosition(path.front());
    Play(_handAnimation, Tween::LocalPath(hand, path, static_cast<float>(path.size()) * SecondsPerWaypoint)
                             .Loops(Passes, LoopType::Yoyo)
                             .OnComplete([&hand] { hand.Destroy(); }));
}

void GameBoardView::AnimateMove(GameEntity entity, Callback<> onFinish) {
    if (IsInLayer(entity, GameBoardEntityType::RainbowStain)) {
        MoveStain(entity, std::move(onFinish));
    } else {
        MoveContent(entity, std::move(onFinish));
    }
}

void GameBoardView::MoveStain(GameEntity stain, Callback<> onFinish) {
    constexpr float MoveSeconds = 0.25f;
    constexpr float Turn = 360;
    // Both ends are fixed when the move starts, so a visual that is replaced on the way goes on
    // along the same line.
    const auto roll = [from = PlaceOf(stain), to = CellCenter(stain.targetPosition().value)](Node& visual,
                                                                                             float progress) {
        visual.SetLocalPosition(Lerp(from, to, progress));
        // The remainder brings the full turn back to zero: 180 degrees at half way, but 0 at the
        // end, so the stain comes to rest unrotated.
        visual.SetRotation(std::fmod(Turn * progress, Turn));
    };
    Play(Steer(*this, stain, MoveSeconds, roll).OnComplete(std::move(onFinish)));
}

void GameBoardView::MoveContent(GameEntity content, Callback<> onFinish) {
    constexpr float FallSeconds = 0.1f;
    constexpr float EntryHeight = 613;
    const IntVector2 cell = content.targetPosition().value;
    // With no neighbour above its target, the content comes in from outside the grid and needs a
    // chute to hide it until it is in the cell.
    const bool enters = !GetNeighbour(_contexts.game, cell, Direction::Up);
    const Vec2 to = CellCenter(cell);
    // The start is at least one cell above the target, even on a board so tall that its top cell
    // lies near the entry height.
    const Vec2 from = enters ? Vec2{to.x, std::max(EntryHeight, to.y + CellSize)} : PlaceOf(content);
    Node* const chute = enters ? &AddChute(cell) : nullptr;

    const auto fall = [=, this](Node& visual, float progress) {
        // The last step moves the visual out of the chute and into the layer. It has to happen
        // before arrive destroys the chute, or the visual would go with it.
        Node& parent = chute && progress < 1 ? *chute : _fieldContentsParent;
        if (visual.Parent() != &parent) {
            visual.SetParent(parent);
        }
        visual.SetLocalPosition(Lerp(from, to, progress));
    };
    const auto landUnlessFallingOn = [content] {
        if (auto* const view = ItemViewOf<ItemView>(content); view && content.hasPosition()) {
            view->Land();
        }
    };
    const auto arrive = [=, this] {
        if (chute) {
            chute->Destroy();
        }
        onFinish();
        // Put off until after onFinish, so that the position is looked at once the rules have
        // heard of the arrival. Content without a position by then does not play its landing.
        Delay(0, landUnlessFallingOn);
    };
    // A long fall is a row of these steps, and only an even pace joins them without a stutter.
    Play(Steer(*this, content, FallSeconds, fall)
             .Eased(enters ? DefaultEase : Ease::Linear)
             .OnComplete(arrive));
}

/// A parent that shows its children only inside the cell, so that a new item comes out from under the rim.
Node& GameBoardView::AddChute(IntVector2 cell) {
    Node& chute = _fieldContentsParent.Add("chute");
    chute.SetSize(Vec2::Both(CellSize));
    // With its pivot at the layer's origin, positions inside it are those of the layer.
    chute.SetPivot(Vec2::Both(0.5f) - CellCenter(cell) / CellSize);
    // At the origin, the pivot alone places the clipped square. For a cell centred at (-336, 336)
    // the pivot is (4.5, -3.5), so the square spans -378 to -294 across and 294 to 378 up.
    chute.SetLocalPosition({});
    chute.SetClips(true);
    return chute;
}

}  // namespace glintfall
