// The part of GameBoardView that starts effects: strokes, splashes, flights and boosters.
#include "board/GameBoardLogic.h"
#include "board/Res.h"
#include "presentation/board/EntityView.h"
#include "presentation/board/GameBoardView.h"
#include "presentation/board/ItemViews.h"
#include "presentation/board/effects/BoosterEffects.h"
#include "presentation/board/effects/DestroyEffects.h"

namespace glintfall {
namespace {

// Returns null when the template is missing and leaves onFinish uncalled. The booster methods use
// it directly, since they report failure by their result instead.
template <class Effect>
Effect* TryAddEffect(Node& layer, std::string_view path, const Callback<>& onFinish) {
    Node* const node = layer.TryInstantiate(path);
    return node ? &node->Attach<Effect>(onFinish) : nullptr;
}

}  // namespace

// Either the effect takes over the callback or FinishAtOnce does, so a missing picture can't leave
// the caller waiting.
template <class Effect>
Effect* GameBoardView::AddEffect(Node& layer, std::string_view path, const Callback<>& onFinish) {
    Effect* const effect = TryAddEffect<Effect>(layer, path, onFinish);
    if (!effect) {
        FinishAtOnce(onFinish);
    }
    return effect;
}

void GameBoardView::FinishAtOnce(const Callback<>& onFinish) {
    // An empty tween carries the callback, so it is called by the tween's completion and not from
    // this call.
    Play(Tween().OnComplete(onFinish));
}

// The line's index must lie inside the grid, because the cell getters dereference what they find.
// The stroke is given the squares of the first and last cell: left and right for a row, top and
// bottom for a column.
void GameBoardView::AnimateDestroyLine(const Line& line, Callback<> onFinish) {
    const bool isRow = line.type == LineType::H;
    const Node& firstCell = isRow ? GetLeftGridCellInRow(line.index) : GetTopGridCellInColumn(line.index);
    const Node& lastCell = isRow ? GetRightGridCellInRow(line.index) : GetBottomGridCellInColumn(line.index);
    const auto rectOf = [](const Node& cell) { return Rect::Around(cell.LocalPosition(), cell.Size()); };
    const std::string_view path = isRow ? Res::DestroyLineH : Res::DestroyLineV;
    if (auto* const stroke = AddEffect<DestroyLineAnim>(_animationsParent, path, onFinish)) {
        stroke->Init(line.type, line.color, rectOf(firstCell), rectOf(lastCell));
    }
}

void GameBoardView::AnimateDropDestroy(GameEntity entity, Callback<> onFinish) {
    constexpr Vec2 BeginScale = Vec2::Both(0.5f);
    constexpr Vec2 TargetScale = Vec2::Both(1);
    constexpr float SplashSeconds = 0.23f;
    if (Node* const visual = VisualOf(entity)) {
        // Hidden, not destroyed: PlaceOf still reads the visual's position below to place the
        // splash.
        visual->SetActive(false);
    }
    auto* const splash =
        AddEffect<DropDestroyAnim>(_fieldContentsParent, entity.dropDestroyAnim().nameAsset, onFinish);
    // AddEffect has already seen to onFinish here, so there is nothing left to do.
    if (!splash) {
        return;
    }
    splash->GetNode().SetLocalPosition(PlaceOf(entity));
    if (GameBoardLogic::IsContent(entity, FieldContentType::NeighbourDestroyer)) {
        splash->StartBurst(_debrisParent);
    } else {
        // Put first among its siblings, the splash is drawn beneath the other contents of the
        // layer.
        splash->GetNode().SetSiblingIndex(0);
        splash->StartAnimation(BeginScale, TargetScale, SplashSeconds, _debrisParent);
    }
}

void GameBoardView::AnimatePoints(IntVector2 cell, int points, Callback<> onFinish) {
    if (auto* const label =
            AddEffect<AnimatedScoreView>(_animationsParent, AnimatedScoreView::TemplatePath, onFinish)) {
        label->Init(std::to_string(points));
        // The state is captured by reference, so the label learns whether there is a result at the
        // time it asks, not at the time of the call.
        label->Fly(CellCenter(cell), ToLayers(_hud.ScorePosition()),
                   [&state = _contexts.gameState] { return state.hasLevelResult(); });
    }
}

// The item must have a mission component. It flies only if its goal is on show: a goal still
// hidden is listed as Mistery, so it does not match and nothing flies.
void GameBoardView::ItemDestroyed(GameEntity item, float delay) {
    const MissionItemType type = item.missionItem().type;
    // A filler field counts towards the EddingsField goal, so it flies to that goal's place.
    const auto goal = type == MissionItemType::EddingsFillerField ? MissionItemType::EddingsField : type;
    const std::vector<BoardHud::ShownMission> shown = _hud.ShownMissions();
    // Searches from the back, so of two shown goals of the same type the later one is the target.
    const auto last = std::ranges::find(shown.rbegin(), shown.rend(), goal, &BoardHud::ShownMission::type);
    if (last != shown.rend()) {
        Fly(item, FlyingItem::PictureOf(item), FlyingItem::Collected, ToLayers(last->position), delay);
    }
}

void GameBoardView::AnimateFish(GameEntity fish, int missionIndex, float delay) {
    // The index follows the order of the level's goals, as the shown missions do. A points level
    // shows none, so there no fish is released.
    if (const auto shown = _hud.ShownMissions(); missionIndex < std::ssize(shown)) {
        Release(fish, "fish", ToLayers(shown[missionIndex].position), delay);
    }
}

void GameBoardView::AnimateBubble(GameEntity gun, IntVector2 target, float delay, Callback<> onFinish) {
    Release(gun, "bubble", CellCenter(target), delay, std::move(onFinish));
}

// Shared by the fish and the bubble. The source's jolt waits for the same delay as the flight, so
// it recoils as the item leaves.
void GameBoardView::Release(GameEntity source, std::string_view picture, Vec2 to, float delay,
                            Callback<> onFinish) {
    Fly(source, picture, FlyingItem::Released, to, delay, std::move(onFinish));
    if (auto* const view = ItemViewOf<ItemView>(source)) {
        // The wait is started on the view and not on the board, because its callback uses that
        // view.
        view->Delay(delay, [view] { view->Jolt(); });
    }
}

void GameBoardView::Fly(GameEntity source, std::string_view picture, const FlyingItem::Style& style, Vec2 to,
                        float delay, Callback<> onFinish) {
    if (auto* const item = AddEffect<FlyingItem>(_flightsParent, FlyingItem::TemplatePath, onFinish)) {
        // The starting place is read now, before the delay, so the flight begins there even if the
        // source has moved or gone by then.
        item->Fly(picture, style, PlaceOf(source), to, delay);
    }
}

// The hammer pulses for 0.75 seconds and then flies to the target in 0.125. False means that there
// is no hammer, and then onFinish is not called.
bool GameBoardView::StartHammerAnimation(GameEntity target, Callback<> onFinish) {
    constexpr float PulseScale = 5;
    constexpr float PulseSeconds = 0.75f;
    constexpr float FlightSeconds = 0.125f;
    auto* const hammer =
        TryAddEffect<ScraperBoosterAnim>(_animationsParent, Res::ScraperBoosterAnim, onFinish);
    if (hammer) {
        // The target's place is taken before the pulse, so the strike does not depend on the
        // entity still being there.
        const auto strike = [hammer, to = PlaceOf(target)] { hammer->StartAnimation(to, FlightSeconds); };
        hammer->StartScaleAnim(Vec2::Both(PulseScale), PulseSeconds, {*hammer, strike});
    }
    return hammer != nullptr;
}

bool GameBoardView::StartSharkAnimation(int row, Callback<> onFinish) {
    constexpr Vec2 Lift = {0, 0.6f * WorldUnit};
    constexpr float SweepSeconds = 0.4f;
    auto* const shark = TryAddEffect<SharkBoosterAnim>(_animationsParent, Res::SharkBoosterAnim, onFinish);
    if (shark) {
        // Sweeps from the centre of the row's first cell to that of its last, with both ends
        // raised by the same lift so that the path stays level.
        shark->StartAnimation(CellCenter({0, row}) + Lift, CellCenter({_columns - 1, row}) + Lift,
                              SweepSeconds);
    }
    return shark != nullptr;
}

bool GameBoardView::StartSnakeAnimation(int column, Callback<> onFinish) {
    constexpr float SweepSeconds = 0.6f;
    auto* const snake = TryAddEffect<SnakeBoosterAnim>(_animationsParent, Res::SnakeBoosterAnim, onFinish);
    if (snake) {
        // Goes down the column, from the centre of its top cell to that of its bottom cell.
        snake->StartAnimation(CellCenter({column, 0}), CellCenter({column, _rows - 1}), SweepSeconds);
    }
    return snake != nullptr;
}

}  // namespace glintfall
